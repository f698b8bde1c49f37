/*
 * Fits a smooth piecewise cubic through points and samples it. Fit solves a tridiagonal system for
 * the slope at each point and reduces the slopes to two coefficients per segment. Eval and
 * EvalSlope share Walk, which moves a segment cursor forward through the samples, so these must be
 * sorted and evaluating changes the object. FitParametric handles paths whose x may turn back, by
 * fitting x and y separately against the distance travelled.
 */
#include "puzzle/spline/cubic_spline.h"

#include <cmath>

#include "engine/core/log.h"
#include "puzzle/spline/tri_diagonal_matrix_f.h"

namespace Lexigrid {
namespace {

constexpr const char* kTag = "[CubicSpline]";
// Shorter end directions than this have no usable direction.
constexpr float kShortestDirection = 1e-6f;

// Scales (dx, dy) to length 1; false (logged) when it is too short to have a direction.
bool NormalizeVector(float& dx, float& dy) {
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length <= kShortestDirection) {
    engine::Log::Error(kTag, "The input vector is too small to be normalized.");
    return false;
  }
  dx /= length;
  dy /= length;
  return true;
}

// The end slopes of the two coordinate splines: NaN (a natural end) unless a direction is given.
struct EndSlopes {
  float startX = CubicSpline::kNoSlope;
  float startY = CubicSpline::kNoSlope;
  float endX = CubicSpline::kNoSlope;
  float endY = CubicSpline::kNoSlope;
};

// A given end direction, normalised and over the sample step, into (outX, outY); a missing one
// (NaN) leaves them natural. False (logged) for a direction too short to normalise.
bool ScaledDirection(float dx, float dy, float step, float& outX, float& outY) {
  // One missing component is enough for the whole direction to count as not given.
  if (std::isnan(dx) || std::isnan(dy)) {
    return true;
  }
  if (!NormalizeVector(dx, dy)) {
    return false;
  }
  outX = dx / step;
  outY = dy / step;
  return true;
}

}  // namespace

CubicSpline::CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope,
                         float endSlope) {
  Fit(x, y, startSlope, endSlope);
}

// `x` must rise strictly, because the rows divide by the gaps between neighbours. With n points
// there are n unknown slopes and n - 1 segments.
bool CubicSpline::Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope,
                      float endSlope) {
  // Only infinity is refused. NaN has to pass, as it is how a caller asks for a natural end.
  if (std::isinf(startSlope) || std::isinf(endSlope)) {
    engine::Log::Error(kTag, "startSlope and endSlope cannot be infinity.");
    return false;
  }
  if (x.size() != y.size() || x.size() < 2) {
    engine::Log::Error(kTag, "x and y must hold the same number of values, at least two.");
    return false;
  }
  const size_t n = x.size();
  TriDiagonalMatrixF m(static_cast<int>(n));
  std::vector<float> r(n);
  // First row: a natural end, or the given slope.
  if (std::isnan(startSlope)) {
    const float dx1 = x[1] - x[0];
    // A natural end has zero second derivative, which gives 2·k0 + k1 = 3·dy/dx for the slopes k;
    // the row is that equation divided by dx.
    m.C[0] = 1.0f / dx1;
    m.B[0] = 2.0f * m.C[0];
    r[0] = 3.0f * (y[1] - y[0]) / (dx1 * dx1);
  } else {
    m.B[0] = 1.0f;
    r[0] = startSlope;
  }
  // Inner rows: the second derivative is continuous at every inner point.
  for (size_t i = 1; i + 1 < n; ++i) {
    // For the points (0,0), (1,1), (2,0) this row is k0 + 4·k1 + k2 = 0. With natural ends the
    // slopes come out as 1.5, 0 and -1.5.
    const float dx1 = x[i] - x[i - 1];
    const float dx2 = x[i + 1] - x[i];
    m.A[i] = 1.0f / dx1;
    m.C[i] = 1.0f / dx2;
    m.B[i] = 2.0f * (m.A[i] + m.C[i]);
    const float dy1 = y[i] - y[i - 1];
    const float dy2 = y[i + 1] - y[i];
    r[i] = 3.0f * (dy1 / (dx1 * dx1) + dy2 / (dx2 * dx2));
  }
  // Last row, as the first.
  if (std::isnan(endSlope)) {
    const float dx1 = x[n - 1] - x[n - 2];
    const float dy1 = y[n - 1] - y[n - 2];
    m.A[n - 1] = 1.0f / dx1;
    m.B[n - 1] = 2.0f * m.A[n - 1];
    r[n - 1] = 3.0f * (dy1 / (dx1 * dx1));
  } else {
    m.B[n - 1] = 1.0f;
    r[n - 1] = endSlope;
  }
  const std::optional<std::vector<float>> k = m.Solve(r);
  if (!k) {
    return false;
  }
  // The members are replaced only once the system is solved, so a failed Fit leaves the previous
  // curve in place.
  xOrig = x;
  yOrig = y;
  a.assign(n - 1, 0.0f);
  b.assign(n - 1, 0.0f);
  for (size_t i = 1; i < n; ++i) {
    const float dx1 = x[i] - x[i - 1];
    const float dy1 = y[i] - y[i - 1];
    // `a` and `b` measure how far the slopes at a segment's two ends depart from its straight
    // chord; if both are 0 the segment is a line. In the example above the first segment gets a =
    // 1.5 - 1 = 0.5 and b = 0 + 1 = 1.
    a[i - 1] = (*k)[i - 1] * dx1 - dy1;
    b[i - 1] = -(*k)[i] * dx1 + dy1;
  }
  _lastIndex = 0;
  return true;
}

std::optional<int> CubicSpline::GetNextXIndex(float x) {
  // The cursor never moves back. Right after a reset this also refuses an x left of the first
  // point.
  if (x < xOrig[static_cast<size_t>(_lastIndex)]) {
    engine::Log::Error(kTag, "The X values to evaluate must be sorted.");
    return std::nullopt;
  }
  // Stops at the last segment, so an x beyond the last point is extrapolated from that segment's
  // cubic. With points at 0, 1 and 2, x = 1 stays in segment 0 with t = 1, and x = 2.5 uses
  // segment 1 with t = 1.5.
  while (_lastIndex < static_cast<int>(xOrig.size()) - 2 &&
         x > xOrig[static_cast<size_t>(_lastIndex) + 1]) {
    ++_lastIndex;
  }
  return _lastIndex;
}

// Calls `at` with the segment, the position t within it (0 at its left point, 1 at its right) and
// its width, once per sample. No samples give an empty result, not a failure.
template <class At>
std::optional<std::vector<float>> CubicSpline::Walk(const std::vector<float>& xs, At at) {
  if (!Fitted()) {
    engine::Log::Error(kTag, "Fit must be called before you can evaluate.");
    return std::nullopt;
  }
  // Starting over lets each evaluation begin anywhere on the curve, wherever the last one ended.
  _lastIndex = 0;
  std::vector<float> out(xs.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    // Catches a step back within one segment, which GetNextXIndex would not notice.
    if (i > 0 && xs[i] < xs[i - 1]) {
      engine::Log::Error(kTag, "The X values to evaluate must be sorted.");
      return std::nullopt;
    }
    const std::optional<int> j = GetNextXIndex(xs[i]);
    if (!j) {
      return std::nullopt;
    }
    const size_t s = static_cast<size_t>(*j);
    const float dx = xOrig[s + 1] - xOrig[s];
    out[i] = at(s, (xs[i] - xOrig[s]) / dx, dx);
  }
  return out;
}

std::optional<std::vector<float>> CubicSpline::Eval(const std::vector<float>& x) {
  return Walk(x, [this](size_t j, float t, float) {
    const float u = 1.0f - t;
    // The first two terms are the chord, and the last vanishes at t = 0 and t = 1, so the curve
    // meets its points exactly. With a = 0.5 and b = 1 between heights 0 and 1, t = 0.5 gives 0.5
    // + 0.25 · 0.75 = 0.6875.
    return u * yOrig[j] + t * yOrig[j + 1] + t * u * (a[j] * u + b[j] * t);
  });
}

std::optional<std::vector<float>> CubicSpline::EvalSlope(const std::vector<float>& x) {
  return Walk(x, [this](size_t j, float t, float dx) {
    const float u = 1.0f - t;
    const float dy = yOrig[j + 1] - yOrig[j];
    // The derivative of Eval's formula by t, over dx to make it a slope in x. At t = 0 it comes to
    // (dy + a) / dx, the slope Fit solved for.
    return dy / dx + (1.0f - 2.0f * t) * (a[j] * u + b[j] * t) / dx + t * u * (b[j] - a[j]) / dx;
  });
}

std::optional<std::vector<float>> CubicSpline::FitAndEval(const std::vector<float>& x,
                                                          const std::vector<float>& y,
                                                          const std::vector<float>& xs,
                                                          float startSlope, float endSlope) {
  if (!Fit(x, y, startSlope, endSlope)) {
    return std::nullopt;
  }
  return Eval(xs);
}

std::optional<std::vector<float>> CubicSpline::Compute(const std::vector<float>& x,
                                                       const std::vector<float>& y,
                                                       const std::vector<float>& xs,
                                                       float startSlope, float endSlope) {
  CubicSpline spline;
  return spline.FitAndEval(x, y, xs, startSlope, endSlope);
}

bool CubicSpline::FitParametric(const std::vector<float>& x, const std::vector<float>& y,
                                int nOutputPoints, std::vector<float>& xs, std::vector<float>& ys,
                                float firstDx, float firstDy, float lastDx, float lastDy) {
  if (x.size() != y.size() || x.size() < 2 || nOutputPoints < 2) {
    engine::Log::Error(kTag, "a parametric fit needs two points or more in and out.");
    return false;
  }
  // The parameter of each input point: its running distance along the path.
  std::vector<float> distances(x.size(), 0.0f);
  for (size_t i = 1; i < x.size(); ++i) {
    distances[i] = distances[i - 1] + std::hypot(x[i] - x[i - 1], y[i] - y[i - 1]);
  }
  // Written as "not greater" so that a NaN length is refused along with zero.
  if (!(distances.back() > 0.0f)) {
    engine::Log::Error(kTag, "a parametric fit needs a path of some length.");
    return false;
  }
  // The samples span one gap fewer than their number: a path of length 10 with 5 outputs has step
  // 2.5 and samples at 0, 2.5, 5, 7.5 and 10.
  const float step = distances.back() / static_cast<float>(nOutputPoints - 1);
  std::vector<float> samples(static_cast<size_t>(nOutputPoints));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = step * static_cast<float>(i);
  }
  // Rounding may put the last sample a hair past the last point; it belongs on it.
  samples.back() = distances.back();
  EndSlopes slopes;
  if (!ScaledDirection(firstDx, firstDy, step, slopes.startX, slopes.startY) ||
      !ScaledDirection(lastDx, lastDy, step, slopes.endX, slopes.endY)) {
    return false;
  }
  // Both coordinates use the same distances and samples, so entry i of each result belongs to the
  // same point on the path.
  std::optional<std::vector<float>> outX =
      Compute(distances, x, samples, slopes.startX, slopes.endX);
  std::optional<std::vector<float>> outY =
      Compute(distances, y, samples, slopes.startY, slopes.endY);
  if (!outX || !outY) {
    return false;
  }
  // Written only after both fits succeed, so a failure leaves the caller's vectors untouched.
  xs = std::move(*outX);
  ys = std::move(*outY);
  return true;
}

}  // namespace Lexigrid

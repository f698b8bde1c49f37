#pragma once
// A natural or clamped cubic spline y(x) through points with ascending x, and the parametric
// form the selection line uses to smooth a path of 2-D points.
//
//   Lexigrid::CubicSpline spline;
//   if (spline.Fit({0, 1, 2}, {0, 1, 0})) {
//     std::optional<std::vector<float>> ys = spline.Eval({0.0f, 0.5f, 1.5f});
//   }
//   std::vector<float> xs, ys;
//   Lexigrid::CubicSpline::FitParametric(px, py, 20, xs, ys);   // 20 evenly spaced samples
//
// Fit solves the standard tridiagonal system of the first derivatives k at the points; an
// end slope of NaN gives a natural end (zero second derivative there). Between points j and
// j+1, with t = (x − xj) ÷ (xj+1 − xj):
//   y = (1 − t)·yj + t·yj+1 + t(1 − t)·(a_j(1 − t) + b_j·t),
//   a_j = k_j·Δx − Δy,  b_j = −k_j+1·Δx + Δy.
// Eval walks the intervals from the one used last, so the points to evaluate must ascend.
// Unusable input is refused with a logged message and no result, never thrown.
#include <limits>
#include <optional>
#include <vector>

namespace Lexigrid {

class CubicSpline {
 public:
  static constexpr float kNoSlope = std::numeric_limits<float>::quiet_NaN();

  CubicSpline() = default;
  // Fits at once; check Fitted().
  CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope = kNoSlope,
              float endSlope = kNoSlope);

  // False (logged) for infinite end slopes or fewer than two points, or x and y of
  // different lengths; the spline then stays as it was.
  bool Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope = kNoSlope,
           float endSlope = kNoSlope);
  bool Fitted() const { return !a.empty(); }

  // y at each x (ascending); none (logged) before a fit or for x out of order.
  std::optional<std::vector<float>> Eval(const std::vector<float>& x);
  // dy/dx at each x (ascending); as Eval.
  std::optional<std::vector<float>> EvalSlope(const std::vector<float>& x);
  std::optional<std::vector<float>> FitAndEval(const std::vector<float>& x,
                                               const std::vector<float>& y,
                                               const std::vector<float>& xs,
                                               float startSlope = kNoSlope,
                                               float endSlope = kNoSlope);

  // Fit and evaluate in one call, with a spline of its own.
  static std::optional<std::vector<float>> Compute(const std::vector<float>& x,
                                                   const std::vector<float>& y,
                                                   const std::vector<float>& xs,
                                                   float startSlope = kNoSlope,
                                                   float endSlope = kNoSlope);

  // Smooths the path (x[i], y[i]) to `nOutputPoints` points evenly spaced along it: the
  // parameter of each input point is its running straight-line distance from the first;
  // x and y are each splined against it. Given end directions are normalised and scaled by
  // 1 ÷ the sample step; NaN gives natural ends. False (logged) for an end direction too
  // short to normalise or input the spline refuses.
  static bool FitParametric(const std::vector<float>& x, const std::vector<float>& y,
                            int nOutputPoints, std::vector<float>& xs, std::vector<float>& ys,
                            float firstDx = kNoSlope, float firstDy = kNoSlope,
                            float lastDx = kNoSlope, float lastDy = kNoSlope);

  // --- Runtime state: the fit ---
  std::vector<float> a;
  std::vector<float> b;
  std::vector<float> xOrig;
  std::vector<float> yOrig;
  // The interval the last evaluated x fell in; the next search starts there.
  int _lastIndex = 0;

 private:
  // The interval holding x, searched onwards from _lastIndex; none (logged) if x lies before it.
  std::optional<int> GetNextXIndex(float x);
  // Walks xs in order, calling at(interval, t, x) for each; none (logged) when unusable.
  template <class At>
  std::optional<std::vector<float>> Walk(const std::vector<float>& xs, At at);
};

}  // namespace Lexigrid

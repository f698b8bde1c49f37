/*
 * Builds the mesh of a thick line from triangles that share no vertices. SetPoints stores the
 * cleaned path, smooths it if asked and marks the mesh dirty; OnPopulateMesh later walks the
 * stored path and adds caps, segments and joints. Directions are normalized along the way, so
 * equal neighbouring points have to be skipped before any of these helpers is called.
 */
#include "puzzle/ui/ui_line.h"

#include <cmath>
#include <numbers>

#include "engine/ui/vertex_helper.h"
#include "puzzle/spline/cubic_spline.h"

namespace Lexigrid {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The unit vector a quarter turn counter-clockwise from `d`: the left side of a segment.
glm::vec2 Left(glm::vec2 d) {
  return {-d.y, d.x};
}

glm::vec2 Turned(glm::vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

void UILine::SetPoints(const std::vector<glm::vec2>& points) {
  linePoints.clear();
  for (const glm::vec2& point : points) {
    if (linePoints.empty() || point != linePoints.back()) {
      linePoints.push_back(point);
    }
  }
  if (cubicSpline && linePoints.size() >= 3) {
    Smooth();
  }
  SetVerticesDirty();
}

void UILine::Smooth() {
  // The raised count is written back to the field, so it holds for later paths too: 25 points turn
  // the default 20 into 25, and a following path of 5 is also smoothed to 25.
  if (cubicSplinePoints < static_cast<int>(linePoints.size())) {
    cubicSplinePoints = static_cast<int>(linePoints.size());
  }
  std::vector<float> x;
  std::vector<float> y;
  x.reserve(linePoints.size());
  y.reserve(linePoints.size());
  for (const glm::vec2& point : linePoints) {
    x.push_back(point.x);
    y.push_back(point.y);
  }
  std::vector<float> xs;
  std::vector<float> ys;
  if (!CubicSpline::FitParametric(x, y, cubicSplinePoints, xs, ys)) {
    return;  // the unsmoothed path stays
  }
  linePoints.resize(xs.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    linePoints[i] = {xs[i], ys[i]};
  }
}

void UILine::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  vh.Clear();
  if (linePoints.size() < 2) {
    return;
  }
  const glm::vec2 first = linePoints[0];
  const glm::vec2 second = linePoints[1];
  if (first != second) {
    // Starting on the left of the line and turning half a circle counter-clockwise goes round the
    // back. For a line running right, the fan goes from up through left to down; the end cap
    // starts at down and passes through right.
    AddFan(vh, first, Left(glm::normalize(second - first)), kPi, lineRoundness);
  }
  glm::vec2 previousStart = first;
  bool hasPrevious = false;
  for (size_t i = 0; i + 1 < linePoints.size(); ++i) {
    const glm::vec2 a = linePoints[i];
    const glm::vec2 b = linePoints[i + 1];
    // SetPoints drops equal neighbours, but smoothing may produce new ones. Skipping them here
    // avoids normalizing a zero vector, and previousStart keeps the last real segment's start so
    // the next joint still has a direction.
    if (a == b) {
      continue;
    }
    AddSegment(vh, a, b);
    if (hasPrevious) {
      AddJoint(vh, a, previousStart, b);
    }
    previousStart = a;
    hasPrevious = true;
  }
  const glm::vec2 last = linePoints.back();
  const glm::vec2 beforeLast = linePoints[linePoints.size() - 2];
  if (last != beforeLast) {
    AddFan(vh, last, -Left(glm::normalize(last - beforeLast)), kPi, lineRoundness);
  }
}

// `from` must have length 1, as `thickness` gives the radius. A negative `sweep` turns clockwise,
// which AddJoint uses for right turns. Each edge is turned from `from` itself, so rounding errors
// don't add up.
void UILine::AddFan(engine::ui::VertexHelper& vh, glm::vec2 centre, glm::vec2 from, float sweep,
                    int triangles) const {
  if (triangles <= 0) {
    return;
  }
  const float step = sweep / static_cast<float>(triangles);
  glm::vec2 edge = centre + from * thickness;
  for (int k = 1; k <= triangles; ++k) {
    const glm::vec2 next = centre + Turned(from, step * static_cast<float>(k)) * thickness;
    AddTriangle(vh, centre, edge, next);
    edge = next;
  }
}

void UILine::AddSegment(engine::ui::VertexHelper& vh, glm::vec2 a, glm::vec2 b) const {
  const glm::vec2 side = Left(glm::normalize(b - a)) * thickness;
  AddTriangle(vh, a - side, b - side, b + side);
  AddTriangle(vh, a - side, b + side, a + side);
}

void UILine::AddJoint(engine::ui::VertexHelper& vh, glm::vec2 joint, glm::vec2 before,
                      glm::vec2 after) const {
  const glm::vec2 in = glm::normalize(joint - before);
  const glm::vec2 out = glm::normalize(after - joint);
  const float bend = Cross(in, out);
  // An exact reversal also has a zero cross product; the dot product tells it apart from a
  // straight run.
  if (bend == 0.0f && glm::dot(in, out) > 0.0f) {
    return;  // straight on: the two rectangles meet edge to edge
  }
  // A left turn opens a wedge on the right, a right turn on the left.
  const float outerSide = bend > 0.0f ? -1.0f : 1.0f;
  const glm::vec2 fromCorner = Left(in) * outerSide;
  const glm::vec2 toCorner = Left(out) * outerSide;
  if (cubicSpline) {
    AddTriangle(vh, joint, joint + fromCorner * thickness, joint + toCorner * thickness);
    return;
  }
  // The fan turns through the bend from one outer corner to the other, on the side of
  // their midpoint.
  const float sweep = std::atan2(Cross(fromCorner, toCorner), glm::dot(fromCorner, toCorner));
  AddFan(vh, joint, fromCorner, sweep, lineRoundness);
}

void UILine::AddTriangle(engine::ui::VertexHelper& vh, glm::vec2 a, glm::vec2 b,
                         glm::vec2 c) const {
  // The index is read before the vertices are added, so it points at the first of the three.
  const int first = vh.currentVertCount();
  const glm::vec2 uv{0.5f, 0.5f};
  vh.AddVert(glm::vec3(a, 0.0f), color(), uv);
  vh.AddVert(glm::vec3(b, 0.0f), color(), uv);
  vh.AddVert(glm::vec3(c, 0.0f), color(), uv);
  vh.AddTriangle(first, first + 1, first + 2);
}

}  // namespace Lexigrid

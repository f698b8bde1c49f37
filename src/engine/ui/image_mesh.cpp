#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace engine::ui {
namespace {

// Where a ray from `center` (inside or on the unit square) leaves the square.
glm::vec2 BoundaryPoint(glm::vec2 center, float radians) {
  glm::vec2 direction(std::cos(radians), std::sin(radians));
  float nearest = 2.0f;  // longer than any way out of the unit square
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(direction[axis]) < 1e-6f) {
      continue;
    }
    float edge = direction[axis] > 0.0f ? 1.0f : 0.0f;
    float t = (edge - center[axis]) / direction[axis];
    if (t > 1e-6f) {
      nearest = std::min(nearest, t);
    }
  }
  return glm::clamp(center + direction * nearest, glm::vec2(0.0f), glm::vec2(1.0f));
}

}  // namespace

int ImageMesh::AddPoint(glm::vec2 fraction, glm::vec2 uvFraction) {
  glm::vec2 position = rect_.min() + rect_.size() * fraction;
  // Texture rows run from the top: the bottom of the sprite is its largest v.
  glm::vec2 uv(uvMin_.x + (uvMax_.x - uvMin_.x) * uvFraction.x,
               uvMax_.y + (uvMin_.y - uvMax_.y) * uvFraction.y);
  int index = vh_.currentVertCount();
  vh_.AddVert(glm::vec3(position, 0.0f), color_, uv);
  return index;
}

void ImageMesh::AddQuad(glm::vec2 low, glm::vec2 high) {
  if (high.x <= low.x || high.y <= low.y) {
    return;
  }
  int a = AddPoint(low);
  int b = AddPoint({low.x, high.y});
  int c = AddPoint(high);
  int d = AddPoint({high.x, low.y});
  vh_.AddTriangle(a, b, c);
  vh_.AddTriangle(c, d, a);
}

void ImageMesh::AddSliced(const glm::vec4& border, const glm::vec4& uvBorder, bool fillCenter) {
  // Borders wider than the rectangle shrink together so the corners still meet.
  glm::vec2 size = glm::max(rect_.size(), glm::vec2(1e-6f));
  glm::vec2 total(border.x + border.z, border.y + border.w);
  glm::vec2 shrink(total.x > size.x ? size.x / total.x : 1.0f,
                   total.y > size.y ? size.y / total.y : 1.0f);
  const float xs[4] = {0.0f, border.x * shrink.x / size.x, 1.0f - border.z * shrink.x / size.x,
                       1.0f};
  const float ys[4] = {0.0f, border.y * shrink.y / size.y, 1.0f - border.w * shrink.y / size.y,
                       1.0f};
  const float us[4] = {0.0f, uvBorder.x, 1.0f - uvBorder.z, 1.0f};
  const float vs[4] = {0.0f, uvBorder.y, 1.0f - uvBorder.w, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (!fillCenter && row == 1 && column == 1) {
        continue;
      }
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
        continue;
      }
      int a = AddPoint({xs[column], ys[row]}, {us[column], vs[row]});
      int b = AddPoint({xs[column], ys[row + 1]}, {us[column], vs[row + 1]});
      int c = AddPoint({xs[column + 1], ys[row + 1]}, {us[column + 1], vs[row + 1]});
      int d = AddPoint({xs[column + 1], ys[row]}, {us[column + 1], vs[row]});
      vh_.AddTriangle(a, b, c);
      vh_.AddTriangle(c, d, a);
    }
  }
}

void ImageMesh::AddRadial(glm::vec2 center, float startDegrees, float sweepDegrees) {
  if (std::abs(sweepDegrees) < 1e-4f) {
    return;
  }
  float start = glm::radians(startDegrees);
  float sweep = glm::radians(sweepDegrees);
  float direction = sweep > 0.0f ? 1.0f : -1.0f;
  // The outline of the slice: where its two edges leave the square, and every corner of
  // the square that lies between them, in the order the slice turns.
  std::vector<std::pair<float, glm::vec2>> outline;
  outline.emplace_back(0.0f, BoundaryPoint(center, start));
  const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (glm::vec2 corner : corners) {
    glm::vec2 offset = corner - center;
    if (glm::length(offset) < 1e-6f) {
      continue;
    }
    float turned = (std::atan2(offset.y, offset.x) - start) * direction;
    turned = std::fmod(turned, glm::two_pi<float>());
    if (turned < 0.0f) {
      turned += glm::two_pi<float>();
    }
    if (turned > 1e-5f && turned < std::abs(sweep) - 1e-5f) {
      outline.emplace_back(turned, corner);
    }
  }
  std::sort(outline.begin() + 1, outline.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  outline.emplace_back(std::abs(sweep), BoundaryPoint(center, start + sweep));
  int hub = AddPoint(center);
  int previous = AddPoint(outline.front().second);
  for (size_t i = 1; i < outline.size(); ++i) {
    int next = AddPoint(outline[i].second);
    vh_.AddTriangle(hub, previous, next);
    previous = next;
  }
}

}  // namespace engine::ui

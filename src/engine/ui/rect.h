#pragma once
// An axis-aligned rectangle: position of its lower-left corner and its size.
#include <algorithm>

#include <glm/glm.hpp>

namespace engine::ui {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static Rect MinMax(glm::vec2 min, glm::vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Edges included, so a point on a shared edge belongs to both neighbours (the one
  // drawn on top wins the hit).
  bool Contains(glm::vec2 p) const {
    return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
  }
  bool Overlaps(const Rect& o) const {
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  Rect Intersect(const Rect& o) const {
    glm::vec2 low = glm::max(min(), o.min());
    glm::vec2 high = glm::max(low, glm::min(max(), o.max()));
    return MinMax(low, high);
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui

#pragma once
// An axis-aligned rectangle in window pixels (y grows downwards), used for draw rectangles,
// texture regions and clip rectangles.
#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

namespace engine::render {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool empty() const { return width <= 0.0f || height <= 0.0f; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < xMax() && p.y < yMax(); }
  bool Overlaps(const Rect& o) const {
    return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
  }

  // The common part of two rectangles; empty (zero size) when they do not meet.
  static Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.xMax(), b.xMax());
    const float bottom = std::min(a.yMax(), b.yMax());
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// Whole pixels covering a rectangle, for clipping on a device.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

inline PixelRect CoveringPixels(const Rect& rect) {
  const int left = static_cast<int>(std::floor(rect.x));
  const int top = static_cast<int>(std::floor(rect.y));
  const int right = static_cast<int>(std::ceil(rect.xMax()));
  const int bottom = static_cast<int>(std::ceil(rect.yMax()));
  return {left, top, right - left, bottom - top};
}

}  // namespace engine::render

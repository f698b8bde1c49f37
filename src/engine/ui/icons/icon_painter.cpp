/*
 * Turns an IconShape into pixels by testing sixteen points in each pixel against the shape. MaskOf
 * picks a yes-or-no test, PaintMask turns its answer into white with alpha 1 or 0, and PaintShaded
 * averages the samples row by row; the coin skips the mask and brings its own colours. PaintAhead
 * can fill one shared set in the background, and once that is started Paint copies from the set
 * instead of painting on the spot. Rows are painted in parallel, so the shape tests must keep no
 * state between calls.
 */
#include "engine/ui/icons/icon_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <numbers>
#include <string>
#include <vector>

#include <array>

#include <glm/glm.hpp>

#include "engine/core/parallel_for.h"
#include "engine/render/components/render_pass.h"

namespace engine::ui {
namespace {

// Shapes are drawn in a square from -1 to 1 on both axes, y up.
using Inside = std::function<bool(glm::vec2)>;
using Shade = std::function<glm::vec4(glm::vec2)>;

// Samples per side of a pixel, so 16 in all and edge alpha moves in steps of 1/16.
constexpr int kSamples = 4;

// Samples sit at the centres of a 4 × 4 grid in the pixel, at 0.125, 0.375, 0.625 and 0.875. Row 0
// is the top of the image, so y is flipped to make the shapes' y point up.
void PaintRow(const Shade& shade, int y, render::Image& image) {
  constexpr int n = IconPainter::kSize;
  for (int x = 0; x < n; ++x) {
    glm::vec4 sum{0.0f};
    for (int s = 0; s < kSamples * kSamples; ++s) {
      const float sx =
          (static_cast<float>(x) + (static_cast<float>(s % kSamples) + 0.5f) / kSamples) / n;
      const float sy =
          (static_cast<float>(y) + (static_cast<float>(s / kSamples) + 0.5f) / kSamples) / n;
      const glm::vec4 c = shade({sx * 2.0f - 1.0f, 1.0f - sy * 2.0f});
      // Colours are summed weighted by alpha, so samples outside the shape add nothing to the
      // edge's colour.
      sum += glm::vec4(glm::vec3(c) * c.a, c.a);
    }
    glm::vec4 color = sum / static_cast<float>(kSamples * kSamples);
    // Dividing by alpha undoes the weighting: 8 white samples of 16 average to 0.5 in all four
    // channels and come out as white at alpha 0.5. A wholly empty pixel stays zero, which avoids 0
    // / 0.
    if (color.a > 0.0f) {
      color = glm::vec4(glm::vec3(color) / color.a, color.a);
    }
    image.pixels[static_cast<size_t>(y) * n + x] = render::ToRgba8(color);
  }
}

// The first frame of a window waits for every icon it shows, so the rows are shared out
// among the machine's cores; each row depends on nothing but the shape.
render::Image PaintShaded(const Shade& shade) {
  constexpr int n = IconPainter::kSize;
  render::Image image;
  image.width = n;
  image.height = n;
  // Sized before the rows start, so each row writes its own stretch of pixels and no lock is
  // needed.
  image.pixels.resize(static_cast<size_t>(n) * n);
  ParallelFor(n, [&](size_t row) { PaintRow(shade, static_cast<int>(row), image); });
  return image;
}

render::Image PaintMask(const Inside& inside) {
  return PaintShaded([&](glm::vec2 p) { return glm::vec4(1.0f, 1.0f, 1.0f, inside(p) ? 1 : 0); });
}

// Whether `p` lies within `halfWidth` of the segment from `a` to `b`.
bool NearSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  // Projects p onto the line and clamps to the segment, which gives strokes round ends. The two
  // ends must differ, because their squared distance is the divisor.
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab)) <= halfWidth;
}

// A distance test in which `half` includes the rounded corners. With half 1 and radius 0.833, the
// point (0.9, 0.9) gives q = 0.733 on both axes and a length of 1.04, so it falls outside the
// corner.
bool InRoundedBox(glm::vec2 p, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(p) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) <= radius;
}

// Whether `p` is inside the polygon (even-odd rule).
template <size_t N>
bool InPolygon(glm::vec2 p, const std::array<glm::vec2, N>& corners) {
  bool inside = false;
  for (size_t i = 0, j = N - 1; i < N; j = i++) {
    const glm::vec2 a = corners[i];
    const glm::vec2 b = corners[j];
    // Counts the edges crossed to the right of p. A horizontal edge fails the first test, so b.y -
    // a.y is never zero in the division, and a corner shared by two edges is not counted twice.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

// Corners run clockwise from the top in steps of 36 degrees, alternating between the outer radius
// 0.95 and the inner 0.42. All are moved down by 0.04, so the top point is at y 0.91.
bool InStar(glm::vec2 p) {
  std::array<glm::vec2, 10> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    const float angle = std::numbers::pi_v<float> * (0.5f - static_cast<float>(i) / 5.0f);
    const float distance = i % 2 == 0 ? 0.95f : 0.42f;
    corners[i] = distance * glm::vec2(std::cos(angle), std::sin(angle)) + glm::vec2(0, -0.04f);
  }
  return InPolygon(p, corners);
}

// An arrow pointing right; the other directions turn the point before asking.
bool InArrowRight(glm::vec2 p) {
  // The shaft runs 0.1 into the head, so no seam shows between them.
  const bool shaft = p.x >= -0.75f && p.x <= 0.1f && std::abs(p.y) <= 0.17f;
  const std::array<glm::vec2, 3> head = {{{0.0f, 0.62f}, {0.8f, 0.0f}, {0.0f, -0.62f}}};
  return shaft || InPolygon(p, head);
}

// The body spans y -0.8 to 0.2, and the shackle is the upper half of a ring standing on its top
// edge. The keyhole, a circle with a slot below it, is cut from the body alone.
bool InLock(glm::vec2 p) {
  const bool body = InRoundedBox(p - glm::vec2(0.0f, -0.3f), {0.68f, 0.5f}, 0.14f);
  const float r = glm::length(p - glm::vec2(0.0f, 0.2f));
  const bool shackle = r <= 0.5f && r >= 0.3f && p.y >= 0.2f;
  const bool posts = std::abs(std::abs(p.x) - 0.4f) <= 0.1f && p.y >= 0.0f && p.y <= 0.2f;
  const bool keyhole = glm::length(p - glm::vec2(0.0f, -0.22f)) <= 0.13f ||
                       (std::abs(p.x) <= 0.05f && p.y <= -0.22f && p.y >= -0.55f);
  return (body && !keyhole) || shackle || posts;
}

bool InGear(glm::vec2 p) {
  const float r = glm::length(p);
  const float angle = std::atan2(p.y, p.x);
  // The cosine peaks eight times in a turn, giving eight teeth. The 0.1 threshold makes them about
  // 21 degrees wide in each 45, a little narrower than the gaps.
  const bool tooth = std::cos(angle * 8.0f) > 0.1f && r <= 0.92f;
  return (r <= 0.7f || tooth) && r >= 0.3f;
}

// A keep with a gate between two taller towers, each crowned with battlements.
bool InCastle(glm::vec2 p) {
  const auto crenellated = [&](float left, float right, float top) {
    const bool body = p.x >= left && p.x <= right && p.y >= -0.8f && p.y <= top;
    // The top is split in thirds: merlon, gap, merlon. For the left tower a third is 0.15, so x =
    // -0.65 is 0.2 from the left edge and falls in the gap.
    const float merlon = (right - left) / 3.0f;
    const bool gap = std::fmod(p.x - left, merlon * 2.0f) > merlon;
    const bool merlons = p.x >= left && p.x <= right && p.y > top && p.y <= top + 0.16f && !gap;
    return body || merlons;
  };
  // The gate is a rectangle up to y -0.45 with a round arch above it, cut flat at -0.32.
  const bool gate = std::abs(p.x) <= 0.16f && p.y <= -0.32f &&
                    (p.y <= -0.45f || glm::length(p - glm::vec2(0.0f, -0.45f)) <= 0.16f);
  const bool towers = crenellated(-0.85f, -0.4f, 0.5f) || crenellated(0.4f, 0.85f, 0.5f);
  return (towers || crenellated(-0.4f, 0.4f, 0.14f)) && !gate;
}

// The corners must stay in order round the outline, since InPolygon joins each to its neighbour
// and the last to the first.
bool InBolt(glm::vec2 p) {
  const std::array<glm::vec2, 6> corners = {{{0.22f, 0.95f},
                                             {-0.5f, -0.08f},
                                             {-0.02f, -0.08f},
                                             {-0.22f, -0.95f},
                                             {0.5f, 0.12f},
                                             {0.02f, 0.12f}}};
  return InPolygon(p, corners);
}

// A round head with a hole, narrowing to a point at the bottom.
bool InPin(glm::vec2 p) {
  const glm::vec2 centre{0.0f, 0.25f};
  const float head = glm::length(p - centre);
  const std::array<glm::vec2, 3> point = {{{-0.5f, 0.05f}, {0.5f, 0.05f}, {0.0f, -0.92f}}};
  // The hole is cut from head and point together, because it reaches down to y 0.01, below the
  // triangle's top edge at 0.05.
  return (head <= 0.6f || InPolygon(p, point)) && head >= 0.24f;
}

// Tile centres are 0.6 apart and tiles 0.5 wide, which leaves gaps of 0.1 and an outer edge at
// 0.85.
bool InGrid(glm::vec2 p) {
  constexpr float kCell = 0.6f;
  constexpr float kTile = 0.25f;  // half a tile's side
  for (int row = -1; row <= 1; ++row) {
    for (int column = -1; column <= 1; ++column) {
      const glm::vec2 tile{static_cast<float>(column) * kCell, static_cast<float>(row) * kCell};
      if (InRoundedBox(p - tile, {kTile, kTile}, 0.07f)) {
        return true;
      }
    }
  }
  return false;
}

// A ticket with a notch in each end and a row of perforations near one end.
bool InTicket(glm::vec2 p) {
  const bool body = InRoundedBox(p, {0.9f, 0.52f}, 0.1f);
  const bool notch = glm::length(p - glm::vec2(-0.9f, 0.0f)) <= 0.2f ||
                     glm::length(p - glm::vec2(0.9f, 0.0f)) <= 0.2f;
  // Holes repeat every 0.24 and are 0.12 tall. Adding 0.06 centres one on y = 0, from -0.06 to
  // 0.06; the next starts at 0.18.
  const bool perforation =
      std::abs(p.x - 0.38f) <= 0.05f && std::fmod(std::abs(p.y) + 0.06f, 0.24f) < 0.12f;
  return body && !notch && !perforation;
}

glm::vec4 ShadeCoin(glm::vec2 p) {
  constexpr glm::vec4 kRim{0.78f, 0.5f, 0.05f, 1.0f};
  constexpr glm::vec4 kFace{1.0f, 0.8f, 0.15f, 1.0f};
  constexpr glm::vec4 kShine{1.0f, 0.95f, 0.6f, 1.0f};
  const float r = glm::length(p);
  // Rim outside 0.82, a thin inner ring at 0.62, the face lit from the top left.
  glm::vec4 color = r > 0.82f || std::abs(r - 0.62f) < 0.05f ? kRim : kFace;
  // The highlight is centred on (-0.35, 0.35) and fades to nothing about 0.45 away.
  const float shine =
      std::clamp(1.0f - glm::length(glm::vec2(p.x + 0.35f, 0.35f - p.y)) * 2.2f, 0.0f, 1.0f);
  color = glm::mix(color, kShine, shine * 0.8f);
  // Alpha is set last, after the mix, so it depends on the coin's edge alone.
  color.a = r <= 1.0f ? 1.0f : 0.0f;
  return color;
}

Inside MaskOf(IconShape shape) {
  // Converts pixels to the shapes' -1 to 1 square: 40 * 2 / 96 = 0.833.
  constexpr float kRounded = static_cast<float>(IconPainter::kRoundedRadius) * 2.0f /
                             static_cast<float>(IconPainter::kSize);
  switch (shape) {
    case IconShape::Disc:
      return [](glm::vec2 p) { return glm::length(p) <= 1.0f; };
    case IconShape::Ring:
      return [](glm::vec2 p) { return glm::length(p) <= 1.0f && glm::length(p) >= 0.72f; };
    case IconShape::Rounded:
      return [=](glm::vec2 p) { return InRoundedBox(p, {1.0f, 1.0f}, kRounded); };
    case IconShape::Lock:
      return InLock;
    case IconShape::Star:
      return InStar;
    case IconShape::Check:
      // Both strokes share the corner (-0.2, -0.44), where their round ends join without a notch.
      return [](glm::vec2 p) {
        return NearSegment(p, {-0.62f, 0.02f}, {-0.2f, -0.44f}, 0.15f) ||
               NearSegment(p, {-0.2f, -0.44f}, {0.66f, 0.5f}, 0.15f);
      };
    case IconShape::Plus:
      return [](glm::vec2 p) {
        return (std::abs(p.x) <= 0.16f && std::abs(p.y) <= 0.75f) ||
               (std::abs(p.y) <= 0.16f && std::abs(p.x) <= 0.75f);
      };
    case IconShape::ArrowRight:
      return InArrowRight;
    case IconShape::ArrowLeft:
      return [](glm::vec2 p) { return InArrowRight({-p.x, p.y}); };
    // Turns the point rather than the arrow: the upper tip (0, 0.8) becomes (0.8, 0), the tip of
    // the right arrow.
    case IconShape::ArrowUp:
      return [](glm::vec2 p) { return InArrowRight({p.y, -p.x}); };
    case IconShape::ArrowDown:
      return [](glm::vec2 p) { return InArrowRight({-p.y, p.x}); };
    case IconShape::Gear:
      return InGear;
    case IconShape::Close:
      return [](glm::vec2 p) {
        return NearSegment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.15f) ||
               NearSegment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.15f);
      };
    case IconShape::Castle:
      return InCastle;
    case IconShape::Bolt:
      return InBolt;
    case IconShape::Pin:
      return InPin;
    case IconShape::Grid:
      return InGrid;
    case IconShape::Ticket:
      return InTicket;
    // PaintNow sends the coin to ShadeCoin, so the plain disc below serves only as a fallback
    // here.
    case IconShape::Coin:
      break;
  }
  return [](glm::vec2 p) { return glm::length(p) <= 1.0f; };
}

render::Image PaintNow(IconShape shape) {
  return shape == IconShape::Coin ? PaintShaded(ShadeCoin) : PaintMask(MaskOf(shape));
}

using IconSet = std::array<render::Image, kIconShapeCount>;

// Started and read on the main thread only.
std::shared_future<IconSet>& PaintedAhead() {
  static std::shared_future<IconSet> icons;
  return icons;
}

}  // namespace

// Call it on the main thread, like Paint; calls after the first do nothing.
void IconPainter::PaintAhead() {
  if (PaintedAhead().valid()) {
    return;
  }
  // The async policy forces a separate thread, and share() lets the result be read many times.
  // Images are stored by enum value, so the shapes must number from 0 without gaps up to
  // kIconShapeCount.
  PaintedAhead() = std::async(std::launch::async, [] {
                     IconSet icons;
                     for (size_t i = 0; i < icons.size(); ++i) {
                       icons[i] = PaintNow(static_cast<IconShape>(i));
                     }
                     return icons;
                   }).share();
}

// Once PaintAhead has run, this blocks until the whole set is done, not just the shape asked for.
// Without it, each call paints anew.
render::Image IconPainter::Paint(IconShape shape) {
  if (PaintedAhead().valid()) {
    return PaintedAhead().get()[static_cast<size_t>(shape)];
  }
  return PaintNow(shape);
}

}  // namespace engine::ui

namespace engine::ui {

// Textures are keyed by names such as ui/icon/arrow_left. A shape absent from the name table would
// be given the disc's name.
render::TextureId IconPainter::Texture(IconShape shape) {
  // Asked for by every icon image every frame: the texture names are made once.
  static const auto kNames = [] {
    std::array<std::string, kIconShapeCount> names;
    for (size_t i = 0; i < names.size(); ++i) {
      names[i] = "ui/icon/" + std::string(IconShapeName(static_cast<IconShape>(i)));
    }
    return names;
  }();
  return render::RenderPass::Current().textures().Named(
      kNames[static_cast<size_t>(shape)], glm::ivec2(kSize), [shape] { return Paint(shape); });
}

}  // namespace engine::ui

/*
 * Paints the coin pixel by pixel, working in distances from the centre where 1 is the picture's
 * edge. Each pixel gets its rim or face colour, then the highlight, then an alpha that cuts out
 * the disc.
 */
#include "scenes/world/coin_picture.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace scenes {
namespace {

constexpr int kSize = 64;
constexpr glm::vec4 kRim{0.78f, 0.5f, 0.05f, 1.0f};
constexpr glm::vec4 kFace{1.0f, 0.8f, 0.15f, 1.0f};
constexpr glm::vec4 kShine{1.0f, 0.95f, 0.6f, 1.0f};

}  // namespace

engine::render::Image PaintCoin() {
  engine::render::Image image;
  image.width = kSize;
  image.height = kSize;
  image.pixels.resize(static_cast<size_t>(kSize) * kSize);
  const float half = kSize * 0.5f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Half a pixel is added to measure from pixel centres, which keeps the disc symmetric.
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float r = std::sqrt(dx * dx + dy * dy);
      // Rim outside 0.82, a thin inner ring at 0.62, the face lit from the top left.
      glm::vec4 color = r > 0.82f ? kRim : (std::abs(r - 0.62f) < 0.05f ? kRim : kFace);
      // Strongest at (-0.35, -0.35) and gone about 0.45 away, where the distance times 2.2 reaches
      // 1.
      const float shine =
          std::clamp(1.0f - glm::length(glm::vec2(dx + 0.35f, dy + 0.35f)) * 2.2f, 0.0f, 1.0f);
      color = glm::mix(color, kShine, shine * 0.8f);
      // Softens the edge over two pixels: alpha is 0 at r = 1 and full from r = 0.9375 inwards, as
      // 0.0625 * 32 * 0.5 = 1.
      color.a = std::clamp((1.0f - r) * half * 0.5f, 0.0f, 1.0f);
      image.pixels[static_cast<size_t>(y) * kSize + x] = engine::render::ToRgba8(color);
    }
  }
  return image;
}

}  // namespace scenes

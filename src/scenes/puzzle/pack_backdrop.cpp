/*
 * Paints a small backdrop on the CPU: a vertical gradient with seeded soft shapes blended over it.
 * Scatter places the shapes, Cover measures how strongly one covers a pixel, and
 * PaintBackdropPixels combines them. PaintPackBackdrop wraps that in a texture painter and a
 * sprite. Distances are in units of the picture's width, so shapes keep their proportions on the
 * tall picture.
 */
#include "scenes/puzzle/pack_backdrop.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/components/render_pass.h"

namespace scenes::puzzle {
namespace {

struct Shape {
  glm::vec2 centre;  // fractions of the width and height
  float size;        // fraction of the width
};

// Each shape takes three draws in the order x, y, size; changing that order changes the picture
// for a given seed. Sizes run from half to one and a half times shapeSize, so 0.12 gives 0.06 to
// 0.18.
std::vector<Shape> Scatter(const Lexigrid::PackBackground& style) {
  std::mt19937 random(style.seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<Shape> shapes;
  for (int i = 0; i < std::clamp(style.shapeCount, 0, 64); ++i) {
    const float x = unit(random);
    const float y = unit(random);
    shapes.push_back({{x, y}, style.shapeSize * (0.5f + unit(random))});
  }
  return shapes;
}

// How much of the shape covers the pixel at (x, y) (in width units), soft at its edge.
float Cover(const std::string& kind, const Shape& shape, glm::vec2 p, float aspect) {
  // The centre's y is a fraction of the height, so the aspect, 240 / 135 or about 1.78, brings it
  // into width units.
  const glm::vec2 d = p - glm::vec2(shape.centre.x, shape.centre.y * aspect);
  const float radius = shape.size * 0.5f;
  float distance = 0.0f;
  if (kind == "diamonds") {
    distance = std::abs(d.x) + std::abs(d.y);
  } else if (kind == "waves") {
    // The factor of 4 thins the band: a radius of 0.06 reaches 0.015 either side of the curve. The
    // centre's x shifts the phase, so bands differ.
    distance = std::abs(d.y - 0.02f * std::sin(p.x * 25.0f + shape.centre.x * 6.0f)) * 4.0f;
  } else {
    distance = glm::length(d);
  }
  // The outer 35% of the radius fades out: with radius 0.06, cover is full up to 0.039 and zero at
  // 0.06. The floor in the division keeps a zero-sized shape from dividing by zero.
  const float edge = radius * 0.35f;
  return std::clamp((radius - distance) / std::max(edge, 1e-4f), 0.0f, 1.0f);
}

uint8_t Byte(float value) {
  return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

std::vector<engine::render::Rgba8> PaintBackdropPixels(const Lexigrid::PackBackground& style) {
  const std::vector<Shape> shapes = Scatter(style);
  const float aspect = static_cast<float>(kBackdropHeight) / kBackdropWidth;
  std::vector<engine::render::Rgba8> pixels(kBackdropWidth * kBackdropHeight);
  for (int row = 0; row < kBackdropHeight; ++row) {
    const float t = static_cast<float>(row) / (kBackdropHeight - 1);
    const glm::vec4 base = glm::mix(style.topColor, style.bottomColor, t);
    for (int col = 0; col < kBackdropWidth; ++col) {
      const glm::vec2 p{(col + 0.5f) / kBackdropWidth, (row + 0.5f) / kBackdropWidth};
      float cover = 0.0f;
      for (const Shape& shape : shapes) {
        // The strongest cover wins instead of a sum, so overlapping shapes do not build up
        // brighter patches.
        cover = std::max(cover, Cover(style.shape, shape, p, aspect));
      }
      const glm::vec4 color =
          glm::mix(base, glm::vec4(glm::vec3(style.shapeColor), 1.0f), cover * style.shapeColor.a);
      pixels[static_cast<size_t>(row * kBackdropWidth + col)] = {Byte(color.r), Byte(color.g),
                                                                 Byte(color.b), 255};
    }
  }
  return pixels;
}

// The painter captures the style by value because it may run after the caller's style is gone.
engine::ui::SpritePtr PaintPackBackdrop(const Lexigrid::PackBackground& style,
                                        const std::string& name) {
  // Painted before the first frame that draws it: a headless run never pays for it.
  const engine::render::TextureId texture = engine::render::RenderPass::Current().textures().Named(
      "puzzle/backdrop/" + name, {kBackdropWidth, kBackdropHeight}, [style] {
        engine::render::Image image;
        image.width = kBackdropWidth;
        image.height = kBackdropHeight;
        image.pixels = PaintBackdropPixels(style);
        return image;
      });
  if (texture == engine::render::kWhiteTexture) {
    return nullptr;
  }
  return engine::ui::Sprite::FromTexture(texture, kBackdropWidth, kBackdropHeight, name);
}

}  // namespace scenes::puzzle

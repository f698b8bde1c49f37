/*
 * Builds the picture in two passes: Paint fills it with one gradient colour per row, then draws
 * the shapes in turn, later ones over earlier ones. A shape is a function from pixel position to
 * coverage. Stamp walks the shape's bounding box, asks that function at each pixel and hands the
 * answer to Blend, which mixes the colour in. The random values all come from one generator seeded
 * by the style.
 */
#include "puzzle/ui/pack_background_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "puzzle/utilities/seeded_random.h"

namespace Lexigrid {

namespace {

using engine::render::Image;

// How much of the shape covers a pixel, 0..1, from the pixel's position.
using Coverage = std::function<float(glm::vec2 pixel)>;

void Blend(Image& image, int x, int y, const glm::vec4& colour, float coverage) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height || coverage <= 0.0f) {
    return;
  }
  engine::render::Rgba8& pixel = image.pixels[static_cast<size_t>(y) * image.width + x];
  const glm::vec4 under = engine::render::ToColor(pixel);
  // The colour's own alpha scales the coverage: alpha 0.5 at coverage 0.6 mixes in 30 % of the
  // colour. The result is written with alpha 1, so the picture stays opaque.
  const float a = std::clamp(colour.a * coverage, 0.0f, 1.0f);
  pixel =
      engine::render::ToRgba8(glm::vec4(glm::mix(glm::vec3(under), glm::vec3(colour), a), 1.0f));
}

// Fills the box round `centre` (half-size `reach`) wherever `coverage` says.
void Stamp(Image& image, glm::vec2 centre, glm::vec2 reach, const glm::vec4& colour,
           const Coverage& coverage) {
  const int x0 = static_cast<int>(std::floor(centre.x - reach.x));
  const int x1 = static_cast<int>(std::ceil(centre.x + reach.x));
  const int y0 = static_cast<int>(std::floor(centre.y - reach.y));
  const int y1 = static_cast<int>(std::ceil(centre.y + reach.y));
  // The box is clipped to the picture, since a shape centred near an edge reaches past it.
  for (int y = std::max(y0, 0); y <= std::min(y1, image.height - 1); ++y) {
    for (int x = std::max(x0, 0); x <= std::min(x1, image.width - 1); ++x) {
      Blend(image, x, y, colour, coverage(glm::vec2(x + 0.5f, y + 0.5f)));
    }
  }
}

// 1 inside `edge`, fading to 0 over `soft` pixels.
float Soft(float distanceInside, float soft) {
  // With soft = 2, a point 1 pixel inside gives 0.5 and one 2 or more inside gives 1. The lower
  // limit of 1 also prevents a division by zero.
  return std::clamp(distanceInside / std::max(soft, 1.0f), 0.0f, 1.0f);
}

void Bubble(Image& image, glm::vec2 centre, float radius, const glm::vec4& colour) {
  Stamp(image, centre, glm::vec2(radius), colour, [=](glm::vec2 p) {
    const float d = glm::length(p - centre);
    // At radius 100 the middle has coverage 0.6. The rim term starts 78 pixels out and adds up to
    // 0.4, so 90 pixels out the sum is 1.
    const float body = Soft(radius - d, 2.0f) * 0.6f;
    const float rim = Soft(radius - d, 2.0f) * Soft(d - radius * 0.78f, 2.0f) * 0.4f;
    return body + rim;
  });
}

void Diamond(Image& image, glm::vec2 centre, float radius, const glm::vec4& colour) {
  Stamp(image, centre, glm::vec2(radius), colour, [=](glm::vec2 p) {
    const glm::vec2 d = glm::abs(p - centre);
    // The sum of both distances equals the radius along four straight edges, whose corners touch
    // the middles of the box's sides.
    return Soft(radius - (d.x + d.y), 2.0f);
  });
}

void Wave(Image& image, float baseline, float amplitude, float wavelength, float phase,
          float thickness, const glm::vec4& colour) {
  const float width = static_cast<float>(image.width);
  Stamp(image, glm::vec2(width / 2.0f, baseline), glm::vec2(width / 2.0f, amplitude + thickness),
        colour, [=](glm::vec2 p) {
          const float crest =
              baseline + amplitude * std::sin(p.x / wavelength * 6.2831853f + phase);
          // Measured straight up or down from the crest line: a thickness of 8 gives full coverage
          // within 2 pixels and none from 4 pixels on.
          return Soft(thickness / 2.0f - std::abs(p.y - crest), 2.0f);
        });
}

}  // namespace

Image PackBackgroundPainter::Paint(const PackBackground& style, glm::ivec2 size) {
  Image image = Image::OfSize(size);
  for (int y = 0; y < image.height; ++y) {
    // Runs from 0 in the first row to 1 in the last; a single row takes topColor instead of
    // dividing by zero.
    const float t =
        image.height > 1 ? static_cast<float>(y) / static_cast<float>(image.height - 1) : 0.0f;
    const auto row = engine::render::ToRgba8(glm::mix(style.topColor, style.bottomColor, t));
    std::fill_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width,
                row);
  }
  // Every draw advances this generator, so adding or removing one in the loop changes the shapes
  // that follow.
  SeededRandom random(style.seed);
  const float w = static_cast<float>(image.width);
  const float h = static_cast<float>(image.height);
  for (int i = 0; i < style.shapeCount && !image.empty(); ++i) {
    const glm::vec2 centre(static_cast<float>(random.Unit()) * w,
                           static_cast<float>(random.Unit()) * h);
    // With shapeSize 0.1 and width 540, a draw of 0 gives a radius of 27 and a draw of 1 gives 54.
    const float radius = style.shapeSize * w * (0.5f + 0.5f * static_cast<float>(random.Unit()));
    if (style.shape == "waves") {
      Wave(image, centre.y, radius * 0.4f, w / (1.0f + static_cast<float>(random.Below(3))),
           static_cast<float>(random.Unit()) * 6.2831853f, std::max(radius * 0.25f, 2.0f),
           style.shapeColor);
    } else if (style.shape == "diamonds") {
      Diamond(image, centre, radius, style.shapeColor);
    } else {
      // Any shape name other than the two above ends up here.
      Bubble(image, centre, radius, style.shapeColor);
    }
  }
  return image;
}

}  // namespace Lexigrid

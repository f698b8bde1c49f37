#pragma once
// Draws a pack's background picture from its parameters (PackBackground): the vertical
// gradient, then `shapeCount` soft shapes scattered by `seed` — bubbles (discs with a
// brighter rim), waves (sine bands across the picture) or diamonds — in `shapeColor`,
// blended over it. The same parameters and size always give the same pixels.
//
//   engine::render::Image picture = PackBackgroundPainter::Paint(pack.backgroundStyle, {540, 960});
//   pack.background = engine::ui::Sprite::FromTexture(
//       device.CreateTexture(picture.width, picture.height, picture.pixels.data()),
//       picture.width, picture.height, pack.packName);
#include <glm/vec2.hpp>

#include "engine/render/image.h"
#include "puzzle/data/pack_background.h"

namespace Lexigrid {

class PackBackgroundPainter {
 public:
  static engine::render::Image Paint(const PackBackground& style, glm::ivec2 size);
};

}  // namespace Lexigrid

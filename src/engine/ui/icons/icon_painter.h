#pragma once
// Paints the toolkit's icons and shapes: white on transparent, so an Image tints them with
// its colour — except the coin, which is gold of its own. Each is a square kSize pixels wide,
// 4 × 4 supersampled so edges stay smooth when drawn larger or smaller than that.
//
//   render::Image lock = IconPainter::Paint(IconShape::Lock);
//   billboard->texture = IconPainter::Texture(IconShape::Coin);  // on the current device
//
// The rounded square keeps kRoundedRadius pixels of corner on every side: sliced with that
// border it becomes a panel or button of any size with round corners.
#include "engine/render/device.h"
#include "engine/render/image.h"
#include "engine/ui/icons/icon_shape.h"

namespace engine::ui {

class IconPainter {
 public:
  static constexpr int kSize = 96;
  static constexpr int kRoundedRadius = 40;

  static render::Image Paint(IconShape shape);
  // Starts painting every icon on a thread of its own, for a run that will draw them: its
  // first frames then find them painted. Paint waits for them from then on.
  static void PaintAhead();
  // The icon as a texture of the current render pass's device, painted the first time it is
  // asked for; the white texture while there is no device.
  static render::TextureId Texture(IconShape shape);
};

}  // namespace engine::ui

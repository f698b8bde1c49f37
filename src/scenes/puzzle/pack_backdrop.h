#pragma once
// Paints a pack's background picture from its numbers in the catalogue: a vertical gradient
// with soft shapes ("bubbles" discs, "diamonds", or "waves" bands) scattered by the seed.
// The picture is small and stretched over the screen; its softness hides the stretch.
//
//   pack.background = PaintPackBackdrop(pack.backgroundStyle, "Paddling Pool");
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/ui/sprite.h"
#include "puzzle/data/pack_background.h"

namespace scenes::puzzle {

inline constexpr int kBackdropWidth = 135;
inline constexpr int kBackdropHeight = 240;

// The picture's pixels, rows from the top.
std::vector<engine::render::Rgba8> PaintBackdropPixels(const Lexigrid::PackBackground& style);
// The picture as a sprite on the current render device, painted before it is first drawn;
// none without a device.
engine::ui::SpritePtr PaintPackBackdrop(const Lexigrid::PackBackground& style,
                                        const std::string& name);

}  // namespace scenes::puzzle

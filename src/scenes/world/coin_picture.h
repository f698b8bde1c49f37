#pragma once
// The floating coin's picture, painted at start: a gold disc with a darker rim, an inner
// ring and a highlight, white nowhere, so the coin reads as gold while the ride tints it
// white and fades it.
#include "engine/render/color.h"
#include "engine/render/image.h"

namespace scenes {

inline constexpr const char* kCoinPicture = "park/coin";

engine::render::Image PaintCoin();

}  // namespace scenes

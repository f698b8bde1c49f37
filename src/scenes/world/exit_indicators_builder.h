#pragma once
// The three exit indicators of a location: rings on a screen canvas that fill up towards the
// next wave (the spawner sets their fill), each floating over the slide at its position in
// whichever pack is shown, hidden while that slide is not.
#include <array>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/image.h"

namespace scenes {

inline constexpr int kExitIndicators = 3;

// `slideTops[p][k]`: the point of slide k of pack p that its indicator floats over.
std::array<engine::ui::Image*, kExitIndicators> BuildExitIndicators(
    const std::vector<std::vector<engine::Transform*>>& slideTops, engine::Transform* parent);

}  // namespace scenes

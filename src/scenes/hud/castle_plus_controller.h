#pragma once
// The plus sign on the park screen's castle button: at rest it sits still; on the trigger
// "Start" its "Plus" part gives one springy wiggle — a swell and a few turns either way,
// dying out — and rests again, so every coin that keeps a castle upgrade affordable nudges
// the player once more.
#include <memory>

#include "engine/anim/animator_controller.h"

namespace scenes {

inline constexpr float kCastlePlusWiggleSeconds = 0.7f;

std::shared_ptr<const engine::anim::AnimatorController> CastlePlusController();

}  // namespace scenes

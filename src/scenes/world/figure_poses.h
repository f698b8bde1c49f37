#pragma once
// How a park visitor moves: the animation controller every figure shares, one pose per value
// of its int parameter "State" — 0 standing (a little sway), 1 walking or climbing (legs and
// arms swinging), 2 sliding (sitting, arms up), 3 splashing and swimming (lying in the water,
// arms crawling). It moves the figure's parts "Body", "Head", "ArmL", "ArmR", "LegL", "LegR".
#include <memory>

#include "engine/anim/animator_controller.h"

namespace scenes {

std::shared_ptr<const engine::anim::AnimatorController> MakeFigureController();

}  // namespace scenes

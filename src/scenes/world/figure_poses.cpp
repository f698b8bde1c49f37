/*
 * Computes a figure's pose from the clock alone: the pose functions read only the time they are
 * given and keep nothing between calls. Each one moves and rotates the named parts, with angles in
 * degrees while the sines take radians. MakeFigureController registers them as states and ties
 * each to one value of an integer parameter.
 */
#include "scenes/world/figure_poses.h"

#include <cmath>

#include "engine/anim/animator.h"

namespace scenes {
namespace {

using engine::anim::Animator;
using engine::anim::Pose;

constexpr float kCrossfade = 0.15f;
// How far the body drops to sit in a slide's trough, and to lie in the water.
constexpr float kSitDrop = 0.58f;
constexpr float kSwimDrop = 0.55f;

void Standing(Pose& pose, float time, const Animator&) {
  const float sway = std::sin(time * 2.0f);
  pose["Body"].Move({0.0f, 0.008f * sway, 0.0f});
  pose["ArmL"].Rotate({0.0f, 0.0f, -6.0f - 2.0f * sway});
  pose["ArmR"].Rotate({0.0f, 0.0f, 6.0f + 2.0f * sway});
  pose["Head"].Rotate({0.0f, 8.0f * std::sin(time * 0.7f), 0.0f});
}

// Each arm swings against the leg on its own side. The absolute cosine lifts the body twice per
// cycle: highest as the legs pass each other, lowest at full swing.
void Walking(Pose& pose, float time, const Animator&) {
  const float stride = std::sin(time * 9.0f);
  pose["Body"].Move({0.0f, 0.035f * std::abs(std::cos(time * 9.0f)), 0.0f});
  pose["LegL"].Rotate({32.0f * stride, 0.0f, 0.0f});
  pose["LegR"].Rotate({-32.0f * stride, 0.0f, 0.0f});
  pose["ArmL"].Rotate({-28.0f * stride, 0.0f, -5.0f});
  pose["ArmR"].Rotate({28.0f * stride, 0.0f, 5.0f});
}

void Sliding(Pose& pose, float time, const Animator&) {
  const float wave = std::sin(time * 7.0f);
  pose["Body"].Move({0.0f, -kSitDrop, 0.0f}).Rotate({-12.0f, 0.0f, 0.0f});
  pose["LegL"].Rotate({-82.0f, 0.0f, 0.0f});
  pose["LegR"].Rotate({-82.0f, 0.0f, 0.0f});
  pose["ArmL"].Rotate({-160.0f + 10.0f * wave, 0.0f, -18.0f});
  pose["ArmR"].Rotate({-160.0f - 10.0f * wave, 0.0f, 18.0f});
}

void Swimming(Pose& pose, float time, const Animator&) {
  const float stroke = time * 6.0f;
  pose["Body"].Move({0.0f, -kSwimDrop, 0.0f}).Rotate({80.0f, 0.0f, 0.0f});
  pose["Head"].Rotate({-60.0f, 0.0f, 0.0f});
  // 6 radians a second times 57.3 is about 344 degrees a second, wrapped at 360. The right arm
  // runs half a turn ahead, so the arms alternate.
  pose["ArmL"].Rotate({-std::fmod(stroke * 57.3f, 360.0f), 0.0f, 0.0f});
  pose["ArmR"].Rotate({-std::fmod(stroke * 57.3f + 180.0f, 360.0f), 0.0f, 0.0f});
  pose["LegL"].Rotate({18.0f * std::sin(stroke * 2.0f), 0.0f, 0.0f});
  pose["LegR"].Rotate({-18.0f * std::sin(stroke * 2.0f), 0.0f, 0.0f});
}

}  // namespace

std::shared_ptr<const engine::anim::AnimatorController> MakeFigureController() {
  auto controller = std::make_shared<engine::anim::AnimatorController>();
  controller->AddInteger("State");
  controller->AddState("standing", Standing);
  controller->AddState("walking", Walking);
  controller->AddState("sliding", Sliding);
  controller->AddState("swimming", Swimming);
  // The names here must match the states added above.
  controller->AddIntegerStates(
      "State", {{0, "standing"}, {1, "walking"}, {2, "sliding"}, {3, "swimming"}}, kCrossfade);
  return controller;
}

}  // namespace scenes

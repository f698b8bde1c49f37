/*
 * Builds an animator controller whose two states are pose functions of time. "Start" enters the
 * wiggle from any state, and the wiggle goes back to rest after its own length.
 */
#include "scenes/hud/castle_plus_controller.h"

#include <cmath>
#include <numbers>

namespace scenes {
namespace {

constexpr float kTurnDegrees = 16.0f;
constexpr float kSwell = 0.25f;
constexpr float kWiggles = 3.0f;

void Rest(engine::anim::Pose& pose, float, const engine::anim::Animator&) {
  pose["Plus"].scale = glm::vec3(1.0f);
}

void Wiggle(engine::anim::Pose& pose, float time, const engine::anim::Animator&) {
  const float t = std::clamp(time / kCastlePlusWiggleSeconds, 0.0f, 1.0f);
  const float fade = 1.0f - t;
  // Three full swings: a twelfth of the way in, the wave is 1 and the fade 11/12, a turn of about
  // 14.7 degrees.
  const float wave = std::sin(t * kWiggles * 2.0f * std::numbers::pi_v<float>);
  engine::anim::PartPose& plus = pose["Plus"];
  // Half a sine takes the scale from 1 to 1.25 and back, so the wiggle ends in the rest pose.
  plus.scale = glm::vec3(1.0f + kSwell * std::sin(t * std::numbers::pi_v<float>));
  plus.Rotate({0.0f, 0.0f, kTurnDegrees * wave * fade});
}

}  // namespace

std::shared_ptr<const engine::anim::AnimatorController> CastlePlusController() {
  auto controller = std::make_shared<engine::anim::AnimatorController>();
  controller->AddTrigger("Start");
  controller->AddState("rest", Rest);
  controller->AddState("wiggle", Wiggle);
  controller->AddAnyStateTransition("wiggle", {engine::anim::AnimatorCondition::If("Start")}, 0.0f);
  controller->AddTransition("wiggle", "rest", {}, 0.0f, kCastlePlusWiggleSeconds);
  return controller;
}

}  // namespace scenes

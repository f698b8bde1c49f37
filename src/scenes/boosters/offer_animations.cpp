/*
 * Supplies two animator controllers for the offer, one that slides it and one that makes it
 * bounce. Triggers switch states from any state, and each state's function computes its pose
 * afresh from the time given to it, keeping no data between frames.
 */
#include "scenes/boosters/offer_animations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/animator.h"

namespace scenes {
namespace {

using engine::anim::Animator;
using engine::anim::AnimatorCondition;
using engine::anim::Pose;

constexpr float kBounceSwell = 0.12f;

float SlideShare(float time) {
  // The clamp holds the last pose once the slide is over, however long the state lasts.
  return std::clamp(time / kOfferSlideSeconds, 0.0f, 1.0f);
}

// An out-back curve: past the mark by a little, then settling on it.
float Overshoot(float t) {
  constexpr float kBack = 1.70158f;
  // t = 0 gives 1 − 2.70158 + 1.70158 = 0 and t = 1 gives 1. In between, t = 0.5 gives about
  // 1.088, and the peak is about 1.1.
  const float u = t - 1.0f;
  return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}

void Out(Pose& pose, float, const Animator&) {
  pose["Slide"].Move({-kOfferSlideDistance, 0.0f, 0.0f});
}

void SlideIn(Pose& pose, float time, const Animator&) {
  pose["Slide"].Move({-kOfferSlideDistance * (1.0f - Overshoot(SlideShare(time))), 0.0f, 0.0f});
}

void SlideOut(Pose& pose, float time, const Animator&) {
  const float t = SlideShare(time);
  // Squaring makes the slide start slowly: halfway through, a quarter of the distance is covered.
  // At the end the offset equals that of "out", so no transition back to it is needed.
  pose["Slide"].Move({-kOfferSlideDistance * t * t, 0.0f, 0.0f});
}

void Still(Pose& pose, float, const Animator&) {
  pose["Pulse"].scale = glm::vec3(1.0f);
}

void Bounce(Pose& pose, float time, const Animator&) {
  // The phase runs from 0 to 1 in each bounce. The half sine is 0 at both ends, so the scale goes
  // 1, 1.12, 1 and repeats without a jump.
  const float phase = std::fmod(time, kOfferBounceSeconds) / kOfferBounceSeconds;
  pose["Pulse"].scale =
      glm::vec3(1.0f + kBounceSwell * std::sin(phase * std::numbers::pi_v<float>));
}

}  // namespace

std::shared_ptr<const engine::anim::AnimatorController> OfferSlideController() {
  auto controller = std::make_shared<engine::anim::AnimatorController>();
  controller->AddTrigger("SlideIn");
  controller->AddTrigger("SlideOut");
  controller->AddState("out", Out);
  controller->AddState("slidingIn", SlideIn);
  controller->AddState("slidingOut", SlideOut);
  controller->AddAnyStateTransition("slidingIn", {AnimatorCondition::If("SlideIn")}, 0.0f);
  controller->AddAnyStateTransition("slidingOut", {AnimatorCondition::If("SlideOut")}, 0.0f);
  return controller;
}

std::shared_ptr<const engine::anim::AnimatorController> OfferBounceController() {
  auto controller = std::make_shared<engine::anim::AnimatorController>();
  controller->AddTrigger("StartBounce");
  controller->AddTrigger("StopBounce");
  controller->AddState("still", Still);
  controller->AddState("bouncing", Bounce);
  controller->AddAnyStateTransition("bouncing", {AnimatorCondition::If("StartBounce")}, 0.0f);
  controller->AddAnyStateTransition("still", {AnimatorCondition::If("StopBounce")}, 0.15f);
  return controller;
}

}  // namespace scenes

#pragma once
// The round-booster offer's two animators.
//   OfferSlideController (on the offer's root): "SlideIn" brings its "Slide" part in from
//   beyond the left edge with a small overshoot, "SlideOut" sends it back out; it starts out.
//   OfferBounceController (on "Slide"): "StartBounce" makes its "Pulse" part throb in size
//   until "StopBounce".
#include <memory>

#include "engine/anim/animator_controller.h"

namespace scenes {

inline constexpr float kOfferSlideSeconds = 0.45f;
inline constexpr float kOfferSlideDistance = 420.0f;  // canvas units: the offer's width and more
inline constexpr float kOfferBounceSeconds = 0.8f;    // one throb

std::shared_ptr<const engine::anim::AnimatorController> OfferSlideController();
std::shared_ptr<const engine::anim::AnimatorController> OfferBounceController();

}  // namespace scenes

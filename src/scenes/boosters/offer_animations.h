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
// Canvas units: the offer's gap from the screen's left edge, its width and its tag, so an
// offer slid out is wholly off screen.
inline constexpr float kOfferSlideDistance = 480.0f;
inline constexpr float kOfferBounceSeconds = 0.8f;  // one throb

std::shared_ptr<const engine::anim::AnimatorController> OfferSlideController();
std::shared_ptr<const engine::anim::AnimatorController> OfferBounceController();

}  // namespace scenes

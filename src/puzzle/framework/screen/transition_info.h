#pragma once
// How a screen is shown or hidden: at once, or faded or swiped over a duration with an
// easing style. `onTransition` is told at every transition, animated or not.
#include <memory>

#include "engine/core/signal.h"
#include "engine/tween/ease_curve.h"
#include "puzzle/framework/ui/ui_animation.h"

namespace quillon {

struct TransitionInfo {
  enum class Type { Fade = 0, Swipe = 1 };

  bool animate = false;
  Type animationType = Type::Fade;
  float animationDuration = 0.0f;
  UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
  std::shared_ptr<const engine::tween::EaseCurve> animationCurve;
  engine::Signal<> onTransition;
};

}  // namespace quillon

#pragma once
// A tween of one value reached through a getter and a setter. The accessors are template
// parameters, so stepping a tween costs one virtual call and no std::function call; the
// getter runs once, when the tween starts, to capture the start value.
#include <utility>

#include "engine/tween/tween.h"
#include "engine/tween/value_ops.h"

namespace engine::tween {

template <class T, class Getter, class Setter>
class PropertyTween final : public Tween {
 public:
  PropertyTween(Getter getter, Setter setter, T end, float duration)
      : Tween(duration, Ease::OutQuad),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        end_(end) {}

 private:
  void Startup() override {
    start_ = static_cast<T>(getter_());
    end_ = ValueOps<T>::Aim(start_, relative() ? ValueOps<T>::Add(start_, end_) : end_);
  }
  void Render(double /*from*/, double to, bool /*notify*/) override {
    setter_(ValueOps<T>::Lerp(start_, end_, static_cast<float>(to)));
  }

  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
};

}  // namespace engine::tween

#pragma once
// The easing curves: each maps the normalised time t of a cycle (0 at the start, 1 at the
// end) to the share of the change shown at that moment. Back and elastic curves overshoot
// (they leave [0, 1] in between); every curve starts at 0 and ends at 1.
namespace engine::tween {

enum class Ease : unsigned char {
  Linear,
  InQuad,
  OutQuad,  // the default of every value tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased value of `t` in [0, 1].
float ApplyEase(Ease ease, float t);

}  // namespace engine::tween

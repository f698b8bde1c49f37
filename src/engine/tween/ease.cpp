/*
 * Computes the easing curves. A family starts from an in curve, or from the out curve for bounce,
 * and ApplyEase derives the other forms with Out and InOut or uses a closed formula. The time is
 * not clamped up front, so callers keep it in [0, 1].
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine::tween {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // overshoot of about 10 %
// InOut halves its curve, overshoot included, so the in-out form starts from a larger constant.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four arcs of one parabola, each moved to its own centre and raised so that it ends at 1. At t =
// 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second starts from 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) {
    return n * t * t;
  }
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) {
    return t <= 0.0f ? 0.0f : 1.0f;  // exact ends, not the tail of the sine
  }
  // The quarter-period shift puts a peak of the sine at t = 1. At t = 0 the formula alone would
  // give about -0.0005.
  float s = kElasticPeriod / 4.0f;
  return -std::pow(2.0f, 10.0f * (t - 1.0f)) *
         std::sin((t - 1.0f - s) * 2.0f * kPi / kElasticPeriod);
}

// Builds an in-out curve from an in curve: the first half eases in, the second eases out.
template <class In>
float InOut(float t, In in) {
  // With InQuad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. The halves
  // meet at 0.5 because in(1) is 1.
  return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float InQuad(float t) {
  return t * t;
}
float InCubic(float t) {
  return t * t * t;
}
float InSine(float t) {
  return 1.0f - std::cos(t * kPi / 2.0f);
}
float InExpo(float t) {
  return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float InBack(float t) {
  return t * t * ((kBack + 1.0f) * t - kBack);
}
float InBackInOut(float t) {
  return t * t * ((kBackInOut + 1.0f) * t - kBackInOut);
}
float InBounce(float t) {
  return 1.0f - OutBounce(1.0f - t);
}

// The out curve mirrors the in curve in time and value.
template <class In>
float Out(float t, In in) {
  return 1.0f - in(1.0f - t);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return InOut(t, InQuad);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(t, InCubic);
    case Ease::InOutCubic:
      return InOut(t, InCubic);
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return (1.0f - std::cos(t * kPi)) / 2.0f;
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return Out(t, InExpo);
    case Ease::InOutExpo:
      return InOut(t, InExpo);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(t, InBack);
    case Ease::InOutBack:
      return InOut(t, InBackInOut);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return Out(t, InElastic);
    case Ease::InOutElastic:
      return InOut(t, InElastic);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, InBounce);
  }
  // Reached only by a value outside the enumerators, which then acts as Linear.
  return t;
}

}  // namespace engine::tween

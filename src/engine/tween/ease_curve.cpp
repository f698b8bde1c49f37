/*
 * Holds either a function or a list of keys sorted by time, and Evaluate prefers the function when
 * there is one.
 */
#include "engine/tween/ease_curve.h"

#include <algorithm>

namespace engine::tween {

EaseCurve::EaseCurve(std::function<float(float)> function) : function_(std::move(function)) {}

EaseCurve::EaseCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Keys with equal times keep their given order, so two of them between others make a step.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float EaseCurve::Evaluate(float t) const {
  return function_ ? function_(t) : Sample(t);
}

float EaseCurve::Sample(float t) const {
  if (keys_.empty()) {
    return t;
  }
  if (t <= keys_.front().time) {
    return keys_.front().value;
  }
  if (t >= keys_.back().time) {
    return keys_.back().value;
  }
  // The end tests leave t between two keys, so both neighbours exist; 0.25 between (0, 0) and
  // (0.5, 1) gives 0.5.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), t,
                                [](float time, const Keyframe& key) { return time < key.time; });
  const Keyframe& b = *after;
  const Keyframe& a = *(after - 1);
  float span = b.time - a.time;
  return span > 0.0f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
}

}  // namespace engine::tween

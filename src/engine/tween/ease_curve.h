#pragma once
// A custom ease: either a function of t or a keyframed curve sampled linearly between its
// keys (as a designer draws it). Outside its first and last key a keyframed curve holds
// the end values. Shared by the tweens that use it, so it is immutable once made.
#include <functional>
#include <vector>

namespace engine::tween {

struct Keyframe {
  float time;
  float value;
};

class EaseCurve {
 public:
  explicit EaseCurve(std::function<float(float)> function);
  // Keys may come in any order; an empty list gives the linear ease.
  explicit EaseCurve(std::vector<Keyframe> keys);

  float Evaluate(float t) const;

 private:
  float Sample(float t) const;

  std::function<float(float)> function_;
  std::vector<Keyframe> keys_;
};

}  // namespace engine::tween

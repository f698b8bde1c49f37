#pragma once
// The handle game code keeps to a running tween or sequence (see HandleBase).
#include <memory>

#include "engine/tween/handle_base.h"

namespace engine::tween {

class Sequence;

class TweenHandle : public HandleBase<TweenHandle> {
 public:
  TweenHandle() = default;
  explicit TweenHandle(const std::shared_ptr<Tween>& tween) : HandleBase(tween) {}

 private:
  friend class Sequence;
};

}  // namespace engine::tween

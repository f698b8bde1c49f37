/*
 * Keeps this collider in the current loop's Physics from the time it is enabled until it is
 * disabled.
 */
#include "engine/input/collider.h"

#include "engine/core/loop.h"
#include "engine/input/physics.h"

namespace engine::input {

void Collider::OnEnable() {
  Loop::Current().Service<Physics>().Register(this);
}

void Collider::OnDisable() {
  Loop::Current().Service<Physics>().Unregister(this);
}

}  // namespace engine::input

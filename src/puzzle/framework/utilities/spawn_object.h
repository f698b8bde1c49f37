#pragma once
// An object an ObjectSpawner brings out: Spawned is told each time it comes out of the
// pool, and Die hands it back.
#include "engine/core/component.h"

namespace quillon {

class SpawnObject : public engine::Component {
 public:
  virtual void Spawned() {}
  void Die();
};

}  // namespace quillon

#pragma once
// Brings a pooled copy of its template out every `spawnRate` seconds of game time, the
// first on its first frame. The copies live under the spawner, hidden by a transparent
// canvas group while pooled, and go back when they Die.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "puzzle/framework/utilities/object_pool.h"
#include "puzzle/framework/utilities/spawn_object.h"

namespace quillon {

class ObjectSpawner : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<quillon::SpawnObject> spawnObjectTemplate;
  float spawnRate = 1.0f;

  // Runtime state.
  std::unique_ptr<ObjectPool> spawnObjectPool;
  float timer = 0.0f;

  ObjectSpawner() = default;
  // A copy gets a pool of its own when it starts.
  ObjectSpawner(const ObjectSpawner& other);

  void Start() override;
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void SpawnObject();
};

}  // namespace quillon

/*
 * Counts down game time and takes a copy from its own pool whenever the timer runs out. Start
 * makes the pool, and without a template there is none, so Update and SpawnObject do nothing.
 */
#include "puzzle/framework/utilities/object_spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/time.h"

namespace quillon {

// Only the scene settings are copied; the pool has a single owner, and the copy's timer starts at
// zero.
ObjectSpawner::ObjectSpawner(const ObjectSpawner& other)
    : engine::Component(other),
      spawnObjectTemplate(other.spawnObjectTemplate),
      spawnRate(other.spawnRate) {}

void ObjectSpawner::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(spawnObjectTemplate);
}

void ObjectSpawner::Start() {
  if (!spawnObjectTemplate) {
    engine::Log::Error("[ObjectSpawner]", "{} has no template to spawn", gameObject()->name);
    return;
  }
  spawnObjectPool = std::make_unique<ObjectPool>(spawnObjectTemplate->gameObject(), 0, transform(),
                                                 ObjectPool::PoolBehaviour::CanvasGroup);
}

void ObjectSpawner::Update() {
  if (!spawnObjectPool) {
    return;
  }
  timer -= engine::Time::deltaTime;
  if (timer <= 0.0f) {
    SpawnObject();
    // The countdown restarts from the full spawnRate, so one frame brings out at most one copy.
    timer = spawnRate;
  }
}

void ObjectSpawner::SpawnObject() {
  if (!spawnObjectPool) {
    return;
  }
  // The qualified name is needed because this method hides the type SpawnObject.
  if (auto* spawned = spawnObjectPool->GetObject<quillon::SpawnObject>()) {
    spawned->Spawned();
  }
}

}  // namespace quillon

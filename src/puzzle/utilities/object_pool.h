#pragma once
// The puzzle's pool of copies of one template object (board tiles and containers, letter
// tiles, list items): GetObject hands out the first inactive copy in creation order, making
// a new one when every copy is out; ReturnObjectToPool deactivates a copy and puts it back
// under the pool's parent. A plain class owned by the component that made it; the copies
// live in the scene and the pool never destroys them except in DestroyAllObjects.
//
//   Lexigrid::ObjectPool cells(cellTemplate->gameObject(), 9, poolContainer);
//   auto* cell = cells.GetObject<WordBoardCell>(placement);  // moved under the placement
//   cells.ReturnAllObjectsToPool();
//
// Unlike the framework's pool, a copy carries no marker: whether it is out is whether it is
// active, so a copy someone else deactivates counts as back in the pool.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Lexigrid {

class ObjectPool {
 public:
  // Makes `initialSize` copies at once, each under `parent` and inactive.
  ObjectPool(engine::GameObject* objectTemplate, int initialSize, engine::Transform* parent);

  // An empty object named `name` under `containerParent`.
  static engine::Transform* CreatePoolContainer(engine::Transform* containerParent,
                                                const std::string& name);

  // The first inactive copy, else a new one, activated; null without a template (logged).
  engine::GameObject* GetObject();
  // As GetObject(), then moved under `parent` keeping its local layout values.
  engine::GameObject* GetObject(engine::Transform* parent);
  template <class T>
  T* GetObject(engine::Transform* parent = nullptr) {
    engine::GameObject* object = parent != nullptr ? GetObject(parent) : GetObject();
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }

  void ReturnObjectToPool(engine::GameObject* obj);
  void ReturnAllObjectsToPool();
  void DestroyAllObjects();
  // Copies the template under `parent` (active as the template is) and records it.
  engine::GameObject* CreateObject();

  // --- Set at construction ---
  engine::Ref<engine::GameObject> objectTemplate;
  engine::Ref<engine::Transform> parent;

  // --- Runtime state: every copy this pool made, in creation order ---
  std::vector<engine::Ref<engine::GameObject>> instantiatedObjects;
};

}  // namespace Lexigrid

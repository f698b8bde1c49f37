#pragma once
// Copies of one template object, made on demand and reused: GetObject hands out the first
// resting copy (making one when all are out), ReturnObjectToPool puts it back under the
// pool's parent and hides it. The pool owns what it made and never destroys it except in
// DestroyAllObjects.
//
//   ObjectPool rows(rowTemplate, 10, container, ObjectPool::PoolBehaviour::CanvasGroup);
//   auto* row = rows.GetObject<RowView>(content);
//   ObjectPool::ReturnObjectToPool(row->gameObject());
//
// Hiding is either deactivation or, for UI that should keep its layout and state alive,
// a transparent canvas group that takes no input.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "puzzle/framework/utilities/pool_object.h"

namespace quillon {

class ObjectPool {
 public:
  enum class PoolBehaviour { ObjectActivation = 0, CanvasGroup = 1 };

  ObjectPool(engine::GameObject* objectTemplate, int initialSize, engine::Transform* parent,
             PoolBehaviour poolBehaviour = PoolBehaviour::ObjectActivation);
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // A new inactive object under `containerParent`; whatever rests under it stays hidden.
  static engine::Transform* CreatePoolContainer(engine::Transform* containerParent,
                                                const std::string& name);

  engine::GameObject* GetObject();
  engine::GameObject* GetObject(bool& instantiated);
  engine::GameObject* GetObject(engine::Transform* newParent);
  engine::GameObject* GetObject(engine::Transform* newParent, bool& instantiated);

  template <class T>
  T* GetObject(engine::Transform* newParent = nullptr) {
    bool instantiated = false;
    engine::GameObject* object = GetObject(newParent, instantiated);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // Gives the object back to the pool that made it; an object of no pool is refused.
  static void ReturnObjectToPool(engine::GameObject* object);
  void ReturnObjectToPool(PoolObject* poolObject);
  void ReturnAllObjectsToPool();
  void DestroyAllObjects();

  // Set at construction.
  engine::Ref<engine::GameObject> objectTemplate;
  engine::Ref<engine::Transform> parent;
  PoolBehaviour poolBehaviour;

  // Runtime state: every object the pool made, in creation order.
  std::vector<engine::Ref<PoolObject>> poolObjects;

 private:
  PoolObject* CreateObject();
  // Hidden is deactivated, or a transparent canvas group that takes no input.
  void SetShown(PoolObject& poolObject, bool shown);
};

}  // namespace quillon

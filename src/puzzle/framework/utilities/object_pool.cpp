/*
 * Keeps every copy it makes in one list and marks each as resting or handed out, so taking and
 * returning change flags, parent and visibility but never the list. All GetObject overloads end in
 * the one with a parent and a flag, which falls back to CreateObject when nothing rests. Each copy
 * carries a PoolObject pointing back here, which lets the static return function find the right
 * pool from the object alone.
 */
#include "puzzle/framework/utilities/object_pool.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"

namespace quillon {
namespace {
constexpr const char* kTag = "[ObjectPool]";
}  // namespace

ObjectPool::ObjectPool(engine::GameObject* objectTemplate, int initialSize,
                       engine::Transform* parent, PoolBehaviour poolBehaviour)
    : objectTemplate(objectTemplate), parent(parent), poolBehaviour(poolBehaviour) {
  for (int i = 0; i < initialSize; ++i) {
    CreateObject();
  }
}

// The copies outlive the pool. Clearing their back pointers makes a later return end in the
// warning instead of following a pointer to a destroyed pool.
ObjectPool::~ObjectPool() {
  for (const auto& poolObject : poolObjects) {
    if (poolObject) {
      poolObject->pool = nullptr;
    }
  }
}

engine::Transform* ObjectPool::CreatePoolContainer(engine::Transform* containerParent,
                                                   const std::string& name) {
  engine::GameObject* container = engine::GameObject::Create(name, containerParent);
  container->SetActive(false);
  return container->transform();
}

engine::GameObject* ObjectPool::GetObject() {
  bool instantiated = false;
  return GetObject(nullptr, instantiated);
}

engine::GameObject* ObjectPool::GetObject(bool& instantiated) {
  return GetObject(nullptr, instantiated);
}

engine::GameObject* ObjectPool::GetObject(engine::Transform* newParent) {
  bool instantiated = false;
  return GetObject(newParent, instantiated);
}

// Sets instantiated to true only when a copy had to be made for this call, so callers can do
// first-time setup. Returns null when nothing rests and there is no template.
engine::GameObject* ObjectPool::GetObject(engine::Transform* newParent, bool& instantiated) {
  instantiated = false;
  PoolObject* taken = nullptr;
  for (const auto& poolObject : poolObjects) {
    // References to copies destroyed elsewhere read as null and are skipped. The scan follows
    // creation order, so the oldest resting copy goes out first.
    if (poolObject && poolObject->isInPool) {
      taken = poolObject.get();
      break;
    }
  }
  if (!taken) {
    taken = CreateObject();
    instantiated = taken != nullptr;
  }
  if (!taken) {
    return nullptr;
  }
  SetShown(*taken, true);
  taken->isInPool = false;
  // Without a new parent the copy stays under the pool's own parent, where it shows only if that
  // parent is active.
  if (newParent) {
    taken->transform()->SetParent(newParent, false);
  }
  return taken->gameObject();
}

void ObjectPool::ReturnObjectToPool(engine::GameObject* object) {
  if (!object) {
    return;
  }
  auto* poolObject = object->GetComponent<PoolObject>();
  if (!poolObject || !poolObject->pool) {
    engine::Log::Warning(kTag, "ReturnToPool: The {} does not belong to any pool.", object->name);
    return;
  }
  poolObject->pool->ReturnObjectToPool(poolObject);
}

void ObjectPool::ReturnObjectToPool(PoolObject* poolObject) {
  if (!poolObject) {
    return;
  }
  poolObject->transform()->SetParent(parent.get(), false);
  SetShown(*poolObject, false);
  poolObject->isInPool = true;
}

// Copies already resting go through the same steps again, which leaves them hidden and marked as
// resting.
void ObjectPool::ReturnAllObjectsToPool() {
  for (const auto& poolObject : poolObjects) {
    if (poolObject) {
      ReturnObjectToPool(poolObject.get());
    }
  }
}

// Copies still handed out are destroyed too. The template is kept, so a later GetObject starts
// filling the emptied list again.
void ObjectPool::DestroyAllObjects() {
  for (const auto& poolObject : poolObjects) {
    if (poolObject) {
      engine::Destroy(poolObject->gameObject());
    }
  }
  poolObjects.clear();
}

PoolObject* ObjectPool::CreateObject() {
  if (!objectTemplate) {
    engine::Log::Error(kTag, "the pool has no template to copy");
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*objectTemplate, parent.get());
  auto* poolObject = object->AddComponent<PoolObject>();
  poolObject->pool = this;
  poolObject->canvasGroup = object->GetComponent<engine::ui::CanvasGroup>();
  if (!poolObject->canvasGroup) {
    poolObject->canvasGroup = object->AddComponent<engine::ui::CanvasGroup>();
  }
  poolObjects.emplace_back(poolObject);
  // A new copy first goes to rest like a returned one, so the constructor's copies start hidden
  // and GetObject can treat new and reused copies alike.
  ReturnObjectToPool(poolObject);
  return poolObject;
}

void ObjectPool::SetShown(PoolObject& poolObject, bool shown) {
  if (poolBehaviour == PoolBehaviour::ObjectActivation) {
    poolObject.gameObject()->SetActive(shown);
    return;
  }
  // In this mode the object stays active while hidden. Alpha, interactivity and raycast blocking
  // change together, because a transparent group could otherwise still catch input.
  if (auto* group = poolObject.canvasGroup.get()) {
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
  }
}

}  // namespace quillon

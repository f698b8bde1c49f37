/*
 * Hands out copies by searching the list of those already made for an inactive one, and makes
 * another when none is free. CreateObject both copies and records, so returning or destroying all
 * reaches copies that have since been moved elsewhere in the scene.
 */
#include "puzzle/utilities/object_pool.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"

namespace Lexigrid {
namespace {
constexpr const char* kTag = "[ObjectPool]";
}  // namespace

ObjectPool::ObjectPool(engine::GameObject* objectTemplate, int initialSize,
                       engine::Transform* parent)
    : objectTemplate(objectTemplate), parent(parent) {
  for (int i = 0; i < initialSize; ++i) {
    if (engine::GameObject* object = CreateObject()) {
      // A copy starts as active as its template, and an active one would count as taken.
      object->SetActive(false);
    }
  }
}

engine::Transform* ObjectPool::CreatePoolContainer(engine::Transform* containerParent,
                                                   const std::string& name) {
  return engine::GameObject::Create(name, containerParent)->transform();
}

engine::GameObject* ObjectPool::GetObject() {
  engine::GameObject* taken = nullptr;
  for (const auto& object : instantiatedObjects) {
    // Entries whose object is gone are passed over but stay in the list.
    if (object && !object->activeSelf()) {
      taken = object.get();
      break;
    }
  }
  if (taken == nullptr) {
    taken = CreateObject();
  }
  if (taken != nullptr) {
    // Activating marks the copy as taken; without it the next call would hand out the same one.
    taken->SetActive(true);
  }
  return taken;
}

engine::GameObject* ObjectPool::GetObject(engine::Transform* newParent) {
  engine::GameObject* taken = GetObject();
  if (taken != nullptr) {
    taken->transform()->SetParent(newParent, false);
  }
  return taken;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject* obj) {
  // ReturnAllObjectsToPool passes entries on unchecked and relies on this test for empty ones.
  if (obj == nullptr) {
    return;
  }
  obj->SetActive(false);
  obj->transform()->SetParent(parent.get(), false);
}

void ObjectPool::ReturnAllObjectsToPool() {
  for (const auto& object : instantiatedObjects) {
    ReturnObjectToPool(object.get());
  }
}

void ObjectPool::DestroyAllObjects() {
  for (const auto& object : instantiatedObjects) {
    if (object) {
      engine::Destroy(object.get());
    }
  }
  // The template and parent are kept, so a later GetObject starts filling the pool again.
  instantiatedObjects.clear();
}

engine::GameObject* ObjectPool::CreateObject() {
  if (!objectTemplate) {
    engine::Log::Error(kTag, "the pool has no template to copy");
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(*objectTemplate, parent.get());
  instantiatedObjects.emplace_back(object);
  return object;
}

}  // namespace Lexigrid

#include "engine/core/instantiate.h"

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<GameObject> CloneTree(const GameObject& original, ObjectMap& map) {
  auto copy = std::make_unique<GameObject>(original.name);
  copy->activeSelf_ = original.activeSelf_;
  map.Add(&original, copy.get());
  for (const auto& component : original.components_) {
    if (!component->cloner_) {
      Log::Error("[Instantiate]", "a component of " + original.name + " cannot be copied");
      continue;
    }
    std::unique_ptr<Component> clone = component->cloner_(*component);
    clone->gameObject_ = copy.get();
    map.Add(component.get(), clone.get());
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : original.children_) {
    std::unique_ptr<GameObject> childCopy = CloneTree(*child, map);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

namespace {

void RemapTree(GameObject& copy, const ObjectMap& map) {
  for (const auto& component : copy.components()) {
    component->RemapReferences(map);
  }
  for (size_t i = 0; i < copy.childCount(); ++i) {
    RemapTree(*copy.GetChild(i), map);
  }
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  ObjectMap map;
  std::unique_ptr<GameObject> copy = CloneTree(original, map);
  RemapTree(*copy, map);
  return GameObject::Place(std::move(copy), parent);
}

}  // namespace engine

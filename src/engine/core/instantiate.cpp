/*
 * Copies an object tree in two passes and then places it. CloneTree builds a detached copy and
 * records each original and its copy in an ObjectMap; RemapTree then sends a Remapper through the
 * copies' declared references. The remapping must wait for the whole tree, since a reference may
 * point to an object cloned later.
 */
#include "engine/core/instantiate.h"

#include "engine/core/log.h"
#include "engine/core/reference_visitor.h"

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
  copy->AdoptTransform();
  for (const auto& child : original.children_) {
    std::unique_ptr<GameObject> childCopy = CloneTree(*child, map);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

namespace {

class Remapper : public ReferenceVisitor {
 public:
  explicit Remapper(const ObjectMap& map) : map_(map) {}

 protected:
  // Null and targets outside the map come back unchanged, because Remap returns its argument when
  // it finds no pair.
  Object* Visit(Object* target) override { return map_.Remap(target); }

 private:
  const ObjectMap& map_;
};

void RemapTree(GameObject& copy, Remapper& remapper) {
  for (const auto& component : copy.components()) {
    component->VisitReferences(remapper);
  }
  for (size_t i = 0; i < copy.childCount(); ++i) {
    RemapTree(*copy.GetChild(i), remapper);
  }
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent, ObjectMap* map) {
  ObjectMap local;
  // Pairs already in a caller's map take part in the remapping too.
  ObjectMap& pairs = map ? *map : local;
  std::unique_ptr<GameObject> copy = CloneTree(original, pairs);
  Remapper remapper(pairs);
  RemapTree(*copy, remapper);
  return GameObject::Place(std::move(copy), parent);
}

}  // namespace engine

/*
 * Walks an object tree and records what its components point at, as pairs of owning component and
 * target. ListReferences drives one visitor over the whole tree, parents before children, and the
 * visitor appends to a vector the caller owns. ReferencesInto first gathers the addresses of the
 * other tree's objects and components, then keeps the pairs whose target is among them.
 * DescribeReference turns a pair into readable paths by climbing the parents.
 */
#include "engine/core/tree_references.h"

#include <typeinfo>
#include <unordered_set>

#include "engine/core/reference_visitor.h"

namespace engine {
namespace {

class Lister : public ReferenceVisitor {
 public:
  explicit Lister(std::vector<TreeReference>& out) : out_(out) {}
  // Visit receives only the target, so ListTree must set this before each component's
  // VisitReferences or pairs would name the wrong owner.
  Component* owner = nullptr;

 protected:
  Object* Visit(Object* target) override {
    out_.push_back({owner, target});
    return target;
  }

 private:
  std::vector<TreeReference>& out_;
};

void ListTree(GameObject& object, Lister& lister) {
  for (const auto& component : object.components()) {
    lister.owner = component.get();
    component->VisitReferences(lister);
  }
  for (size_t i = 0; i < object.childCount(); ++i) {
    ListTree(*object.GetChild(i), lister);
  }
}

void CollectMembers(const GameObject& object, std::unordered_set<const Object*>& members) {
  // Objects and components are both stored as Object pointers, the type of TreeReference::target,
  // so one lookup covers either kind.
  members.insert(&object);
  for (const auto& component : object.components()) {
    members.insert(component.get());
  }
  for (size_t i = 0; i < object.childCount(); ++i) {
    CollectMembers(*object.GetChild(i), members);
  }
}

std::string PathOf(const GameObject* object) {
  std::string path;
  for (; object; object = object->parent()) {
    // The climb runs from leaf to root, so each name goes in front: "/Child" becomes
    // "/Root/Child". A null object gives an empty path.
    path = "/" + object->name + path;
  }
  return path;
}

}  // namespace

std::vector<TreeReference> ListReferences(GameObject& root) {
  std::vector<TreeReference> references;
  Lister lister(references);
  ListTree(root, lister);
  return references;
}

std::vector<TreeReference> ReferencesInto(GameObject& tree, const GameObject& other) {
  std::unordered_set<const Object*> members;
  CollectMembers(other, members);
  std::vector<TreeReference> into;
  for (const TreeReference& reference : ListReferences(tree)) {
    if (members.contains(reference.target)) {
      into.push_back(reference);
    }
  }
  return into;
}

std::string DescribeReference(const TreeReference& reference) {
  const Object* target = reference.target;
  std::string targetPath;
  if (const auto* object = dynamic_cast<const GameObject*>(target)) {
    targetPath = PathOf(object);
  } else if (const auto* component = dynamic_cast<const Component*>(target)) {
    targetPath = PathOf(component->gameObject()) + " (" + typeid(*component).name() + ")";
  }
  return PathOf(reference.owner->gameObject()) + ": " + typeid(*reference.owner).name() + " -> " +
         targetPath;
}

}  // namespace engine

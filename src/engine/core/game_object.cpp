/*
 * Builds and changes the tree of objects, in which a parent, or a scene for a root, owns each
 * object. Every object caches whether it is active in the hierarchy, and RefreshActive carries a
 * change of that state to its components first and then to its children. Place and Reparent link
 * the object, refresh its activity and only then send the hierarchy callbacks, so listeners see
 * the finished tree. Destroy merely queues its target, while TearDown ends the callbacks of a
 * whole subtree.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

void InsertAt(std::vector<std::unique_ptr<GameObject>>& list, std::unique_ptr<GameObject> object,
              int index) {
  // An index outside the list appends, be it -1 or the list's own size.
  if (index < 0 || index >= static_cast<int>(list.size())) {
    list.push_back(std::move(object));
  } else {
    list.insert(list.begin() + index, std::move(object));
  }
}

}  // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  // The Transform must come first, as RememberTransform casts the front component without a check.
  object->AddComponent<Transform>();
  return Place(std::move(object), parent);
}

GameObject* GameObject::Place(std::unique_ptr<GameObject> object, Transform* parent) {
  GameObject* raw = object.get();
  GameObject* parentObject = parent ? parent->gameObject() : nullptr;
  // Only a root stores its scene; for a child it stays null, and scene() climbs to the root to
  // find it.
  Scene* scene = parent ? nullptr : &SceneManager::Current().GetActiveScene();
  auto& list = parentObject ? parentObject->children_ : scene->roots_;
  raw->parent_ = parentObject;
  raw->scene_ = scene;
  list.push_back(std::move(object));
  if (parentObject) {
    parentObject->transform()->ChildJoined();
  }
  raw->RefreshActive();
  raw->NotifyParentChanged();
  if (parentObject) {
    parentObject->NotifyChildrenChanged();
  }
  return raw;
}

void GameObject::RememberTransform() {
  transform_ = components_.empty() ? nullptr : static_cast<Transform*>(components_.front().get());
}

void GameObject::AdoptTransform() {
  RememberTransform();
  transformFollows_ = transform_ && transform_->FollowObject();
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) {
    root = root->parent_;
  }
  return root->scene_;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) {
    return;
  }
  activeSelf_ = value;
  RefreshActive();
}

bool GameObject::ParentChainActive() const {
  // A root without a scene counts as inactive.
  return parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
}

void GameObject::RefreshActive() {
  bool now = activeSelf_ && !destroying_ && ParentChainActive();
  // An unchanged result ends the walk here: when a parent is shown, a child whose own flag is off
  // stays inactive and nothing below it is visited.
  if (now == activeInHierarchy_) {
    return;
  }
  // Stored before any callback runs, because Sync and the children's ParentChainActive read it.
  activeInHierarchy_ = now;
  // A callback may flip the state back; the nested refresh then finishes the work.
  for (size_t i = transformFollows_ ? 1 : 0; i < components_.size() && activeInHierarchy_ == now;
       ++i) {
    components_[i]->Sync();
  }
  for (size_t i = 0; i < children_.size() && activeInHierarchy_ == now; ++i) {
    children_[i]->RefreshActive();
  }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  RememberTransform();
  // Comes last, since it may run Awake and OnEnable, which can already look this component up on
  // the object.
  raw->Sync();
  return raw;
}

Component* GameObject::AttachTransform(std::unique_ptr<Component> transform) {
  auto* incoming = static_cast<Transform*>(transform.get());
  transform->gameObject_ = this;
  if (components_.empty()) {
    components_.push_back(std::move(transform));
  } else {
    Transform* old = this->transform();
    // Copied before the swap below, which deletes the old Transform.
    incoming->SetLocalPosition(old->localPosition());
    incoming->SetLocalRotation(old->localRotation());
    incoming->SetLocalScale(old->localScale());
    transform_ = incoming;  // the old one may still ask while it goes
    components_.front() = std::move(transform);
  }
  AdoptTransform();
  incoming->Sync();
  return incoming;
}

// Passes ownership to the caller, and dropping the result deletes the object. The object must have
// a parent or a scene, or there is no list to take it from.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it =
      std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  scene_ = nullptr;
  return self;
}

void GameObject::Reparent(GameObject* newParent, Scene* newScene, int siblingIndex) {
  GameObject* oldParent = parent_;
  std::unique_ptr<GameObject> self = Detach();
  auto& list = newParent ? newParent->children_ : newScene->roots_;
  parent_ = newParent;
  scene_ = newParent ? nullptr : newScene;
  // The index counts after the removal: with A, B, C, moving A to index 1 gives B, A, C.
  InsertAt(list, std::move(self), siblingIndex);
  if (newParent) {
    newParent->transform()->ChildJoined();
  }
  // Detach leaves activeInHierarchy_ as it was, so a move between two active parents causes no
  // OnDisable or OnEnable.
  RefreshActive();
  // A reorder under the same parent sends only the children's change below; a root moved to
  // another scene has null on both sides and sends nothing.
  if (oldParent != newParent) {
    NotifyParentChanged();
    if (oldParent) {
      oldParent->NotifyChildrenChanged();
    }
  }
  if (newParent) {
    newParent->NotifyChildrenChanged();
  }
}

void GameObject::NotifyParentChanged() {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]->destroyed_) {
      components_[i]->OnTransformParentChanged();
    }
  }
  // Descendants are told too, as one of their ancestors has moved.
  for (size_t i = 0; i < children_.size(); ++i) {
    children_[i]->NotifyParentChanged();
  }
}

void GameObject::NotifyChildrenChanged() {
  if (destroying_) {
    return;
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]->destroyed_) {
      components_[i]->OnTransformChildrenChanged();
    }
  }
}

void GameObject::TearDown() {
  destroying_ = true;
  // With destroying_ set the state can only become inactive, so OnDisable runs across the active
  // subtree before the first OnDestroy, and SetActive(true) from a callback cannot revive the
  // object.
  RefreshActive();
  for (size_t i = 0; i < components_.size(); ++i) {
    components_[i]->TearDown();
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    children_[i]->TearDown();
  }
}

void GameObject::RemoveComponent(Component* component) {
  std::erase_if(components_, [component](const auto& c) { return c.get() == component; });
  RememberTransform();
}

void Destroy(GameObject* object) {
  if (object && !object->pendingDestroy_) {
    // Marked before queueing, so a second Destroy of the same object adds nothing to the queue.
    object->pendingDestroy_ = true;
    Loop::Current().QueueDestroy(object);
  }
}

void Destroy(Component* component) {
  if (!component || component->pendingDestroy_) {
    return;
  }
  if (component == component->gameObject()->transform()) {
    Log::Warning("[GameObject]",
                 "a Transform cannot be destroyed on its own: " + component->name());
    return;
  }
  component->pendingDestroy_ = true;
  Loop::Current().QueueDestroy(component);
}

}  // namespace engine

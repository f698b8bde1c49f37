#pragma once
// A named node of a scene: an active flag, a Transform, components and children. The
// object owns its components and children; a Scene owns its root objects.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
class Transform;
class Scene;
class ObjectMap;

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  // Creates an active object with a plain Transform under `parent`, or at the root of the
  // active scene.
  static GameObject* Create(std::string name, Transform* parent = nullptr);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  Transform* transform() const { return transform_; }
  Scene* scene() const;
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const { return children_[index].get(); }

  // Adding a Transform subclass (a RectTransform, say) replaces the object's Transform.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Component;
  friend void Destroy(GameObject*);
  friend class Transform;
  friend class Scene;
  friend class Loop;
  friend class SceneManager;
  friend std::unique_ptr<GameObject> CloneTree(const GameObject&, class ObjectMap&);

  // Puts a detached object under `parent`, or at the root of the active scene.
  static GameObject* Place(std::unique_ptr<GameObject> object, Transform* parent);
  friend GameObject* Instantiate(const GameObject&, Transform*, ObjectMap*);
  Component* Attach(std::unique_ptr<Component> component);
  Component* AttachTransform(std::unique_ptr<Component> transform);
  // Moves this object under `newParent`, or to the root of `newScene` when newParent is null.
  void Reparent(GameObject* newParent, Scene* newScene, int siblingIndex = -1);
  std::unique_ptr<GameObject> Detach();
  void NotifyParentChanged();
  void NotifyChildrenChanged();
  void RefreshActive();
  bool ParentChainActive() const;
  void TearDown();
  void RemoveComponent(Component* component);

  void RememberTransform();
  // Lets a new plain Transform follow the object (see Component::FollowObject).
  void AdoptTransform();

  // What a change of activity reads comes first and together (see Component's fields).
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool pendingDestroy_ = false;
  bool transformFollows_ = false;  // components_[0] is not synced: it follows the object
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;                              // set on root objects only
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
  std::vector<std::unique_ptr<GameObject>> children_;
  // components_[0], kept at hand: read on every move, pose and particle step.
  Transform* transform_ = nullptr;

 public:
  std::string name;
};

// Schedules the object (with its children) or the component for destruction at the end of
// the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->callbacks_ = Component::CallbacksOf<T>();
  component->hooks_ = Component::HooksOf<T>();
  if constexpr (std::is_copy_constructible_v<T>) {
    component->cloner_ = [](const Component& source) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(source));
    };
  }
  if constexpr (std::is_base_of_v<Transform, T>) {
    return static_cast<T*>(AttachTransform(std::move(component)));
  } else {
    return static_cast<T*>(Attach(std::move(component)));
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* match = ComponentCast<T>(component.get()); match && !component->destroyed_) {
      return match;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* match = ComponentCast<T>(component.get()); match && !component->destroyed_) {
      found.push_back(match);
    }
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) {
    return nullptr;
  }
  if (T* own = GetComponent<T>()) {
    return own;
  }
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) {
    return found;
  }
  found = GetComponents<T>();
  for (const auto& child : children_) {
    auto more = child->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

}  // namespace engine

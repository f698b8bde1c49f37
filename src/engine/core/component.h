#pragma once
// Behaviour attached to a GameObject. The engine calls the lifecycle hooks in the order
// users of component engines expect:
//   Awake      once, when the component first sits on an active object (even if disabled)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update
//   OnDisable  each time it stops being active or enabled
//   OnDestroy  once, when it or its object is destroyed (only if it was awoken)
// Routines stop when the object is deactivated or destroyed; disabling the component alone
// does not stop them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_runner.h"

namespace engine {

class GameObject;
class Transform;
class ObjectMap;
class ReferenceVisitor;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Names every lasting reference to another object or component, once per class (see
  // reference_visitor.h); Instantiate re-points them, and tools list them.
  virtual void VisitReferences(ReferenceVisitor& /*visit*/) {}
  // Hierarchy changes, sent whether or not the object is active: the object (or one of its
  // ancestors) was placed under a new parent; a child was added, removed or reordered.
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const { return live_; }

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Holds `connection` until the component is next disabled or destroyed, which ends it
  // (subscribe in OnEnable; nothing to undo in OnDisable). A copy starts with none.
  void KeepWhileEnabled(Connection connection);

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Scheduled calls by name, on scaled game time.
  void Invoke(const std::string& method, float delay, std::function<void()> call);
  void InvokeRepeating(const std::string& method, float delay, float rate,
                       std::function<void()> call);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;

 private:
  friend class GameObject;
  friend void Destroy(Component*);
  friend class Loop;
  friend std::unique_ptr<GameObject> CloneTree(const GameObject&, ObjectMap&);
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  // Brings the callbacks in line with the object's activity and the enabled flag.
  void Sync();
  void TearDown();
  // OnDisable, then the end of what was kept while enabled.
  void Disable();

  GameObject* gameObject_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  size_t updateSlot_ = 0;
  std::vector<Connection> whileEnabled_;

 protected:
  // Components with no per-frame work (a Transform, say) stay off the update list, which
  // keeps the loop's cost proportional to what actually runs.
  bool receivesFrameCallbacks_ = true;
};

}  // namespace engine

#include "engine/core/game_object.h"

template <class T>
T* engine::Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* engine::Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

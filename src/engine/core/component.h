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
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/callback_list.h"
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
  bool isActiveAndEnabled() const;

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
  // Bit i: on CallbackList i; kWantsStart: needs its Start (or a start before its first
  // frame callback).
  static constexpr uint8_t kWantsStart = 1u << kCallbackListCount;
  template <class T>
  static constexpr uint8_t CallbacksOf();
  bool On(CallbackList list) const { return (callbacks_ >> static_cast<int>(list)) & 1u; }
  // Which of Awake, OnEnable, OnDisable and OnDestroy the class overrides: the others are
  // not called, so that activating a figure of dozens of parts calls only the parts that
  // listen.
  static constexpr uint8_t kAwakes = 1u << 0;
  static constexpr uint8_t kEnables = 1u << 1;
  static constexpr uint8_t kDisables = 1u << 2;
  static constexpr uint8_t kDestroys = 1u << 3;
  template <class T>
  static constexpr uint8_t HooksOf();
  bool Hooks(uint8_t hook) const { return (hooks_ & hook) != 0; }

  // A component with no hooks, no frame callbacks, no routines and no connections has
  // nothing to do when its object is shown or hidden: before it first syncs it may follow
  // its object instead, reading its activity off the object, so that showing a figure does
  // not visit its plain parts (every Transform of a 3D figure) at all. It keeps its own
  // state again from the moment it starts a routine or keeps a connection.
  bool FollowObject();
  void StopFollowingObject();

  // Brings the callbacks in line with the object's activity and the enabled flag.
  void Sync();
  void TearDown();
  // Off the loop's lists, then Disable.
  void Leave();
  // OnDisable, then the end of what was kept while enabled.
  void Disable();

  // What a change of activity reads comes first and together: a pooled figure's parts are
  // visited by the dozen each time it is shown or hidden, mostly out of the cache.
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  GameObject* gameObject_ = nullptr;
  uint8_t callbacks_ = 0;  // set by AddComponent from the class's overrides; copied by clones
  uint8_t hooks_ = kAwakes | kEnables | kDisables | kDestroys;  // as callbacks_
  bool followsObject_ = false;
  // Whether it ever started a routine, scheduled a call or holds a connection: most
  // components never do, and they then have nothing to end when deactivated.
  bool ranRoutines_ = false;
  bool scheduledCalls_ = false;
  bool keepsConnections_ = false;
  bool started_ = false;
  bool pendingDestroy_ = false;
  Cloner cloner_ = nullptr;
  std::vector<Connection> whileEnabled_;
  std::array<size_t, kCallbackListCount> listSlots_{};
};

template <class T>
constexpr uint8_t Component::CallbacksOf() {
  using Hook = void (Component::*)();
  using FlagHook = void (Component::*)(bool);
  constexpr bool update = !std::is_same_v<decltype(&T::Update), Hook>;
  constexpr bool lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Hook>;
  constexpr bool fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Hook>;
  constexpr bool application = !std::is_same_v<decltype(&T::OnApplicationPause), FlagHook> ||
                               !std::is_same_v<decltype(&T::OnApplicationFocus), FlagHook> ||
                               !std::is_same_v<decltype(&T::OnApplicationQuit), Hook>;
  constexpr bool start = !std::is_same_v<decltype(&T::Start), Hook>;
  return (update ? 1u << static_cast<int>(CallbackList::Update) : 0u) |
         (lateUpdate ? 1u << static_cast<int>(CallbackList::LateUpdate) : 0u) |
         (fixedUpdate ? 1u << static_cast<int>(CallbackList::FixedUpdate) : 0u) |
         (application ? 1u << static_cast<int>(CallbackList::ApplicationEvents) : 0u) |
         (start || update || lateUpdate || fixedUpdate ? kWantsStart : 0u);
}

template <class T>
constexpr uint8_t Component::HooksOf() {
  using Hook = void (Component::*)();
  // A hook the class keeps out of reach (a protected override) counts as overridden.
  uint8_t hooks = kAwakes | kEnables | kDisables | kDestroys;
  if constexpr (requires { &T::Awake; }) {
    hooks &= std::is_same_v<decltype(&T::Awake), Hook> ? ~kAwakes : 0xffu;
  }
  if constexpr (requires { &T::OnEnable; }) {
    hooks &= std::is_same_v<decltype(&T::OnEnable), Hook> ? ~kEnables : 0xffu;
  }
  if constexpr (requires { &T::OnDisable; }) {
    hooks &= std::is_same_v<decltype(&T::OnDisable), Hook> ? ~kDisables : 0xffu;
  }
  if constexpr (requires { &T::OnDestroy; }) {
    hooks &= std::is_same_v<decltype(&T::OnDestroy), Hook> ? ~kDestroys : 0xffu;
  }
  return hooks;
}

}  // namespace engine

#include "engine/core/game_object.h"

inline bool engine::Component::isActiveAndEnabled() const {
  return followsObject_ ? enabled_ && !destroyed_ && gameObject_->activeInHierarchy() : live_;
}

template <class T>
T* engine::Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* engine::Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

#pragma once
// The frame loop: one place that decides the order of a frame.
//   input → fixed steps → Update → routines → scheduled calls → tweens → LateUpdate →
//   UI layout → render → end-of-frame routines → deferred destroys
// Step(dt) advances exactly one frame of `dt` unscaled seconds, so tests and headless runs
// are deterministic. Subsystems outside the core (input, tweens, layout, rendering) attach
// to their phase with AddPhaseHook; per-loop services live as long as the loop.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scheduler.h"

namespace engine {

class Component;
class GameObject;

enum class FramePhase { Input, Tweens, Layout, Render };

class Loop {
 public:
  Loop();
  ~Loop();
  Loop(const Loop&) = delete;

  // The loop that scene code talks to; the most recently created one that still exists.
  static Loop& Current();
  static bool Exists();

  void Step(float unscaledDeltaTime);

  SceneManager& scenes() { return *scenes_; }
  RoutineRunner& routines() { return routines_; }
  Scheduler& scheduler() { return scheduler_; }

  using HookId = uint64_t;
  HookId AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RemovePhaseHook(HookId id);

  // Whether this frame's picture work (work that changes only what a picture would show) is
  // wanted. The renderer answers; without one it always is.
  void SetPictureWorkQuery(std::function<bool()> query) { pictureWorkQuery_ = std::move(query); }
  bool PictureWorkWanted() const { return !pictureWorkQuery_ || pictureWorkQuery_(); }

  // One instance of T per loop, made on first use and destroyed after the scenes.
  template <class T>
  T& Service();

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  // Components on one callback list (those active, enabled and overriding that callback).
  size_t ListedCount(CallbackList list) const;

 private:
  friend class Component;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);
  friend class GameObject;

  void Register(Component* component);
  void Unregister(Component* component);
  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);

  void RunHooks(FramePhase phase);
  void RunStarts();
  void ForEachStarted(CallbackList list, void (Component::*callback)());
  void RunFixedSteps(float scaledDeltaTime);
  void FlushDestroys();
  void CompactLists();
  template <class F>
  void ForEachListed(CallbackList list, F&& f);

  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> run;
  };

  std::unique_ptr<SceneManager> scenes_;
  RoutineRunner routines_;
  Scheduler scheduler_;
  // Active and enabled components, in the order they were enabled; a removed one leaves a
  // null until the list is compacted at the end of the frame.
  struct Listed {
    std::vector<Component*> entries;
    size_t holes = 0;
  };
  std::array<Listed, kCallbackListCount> lists_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<Hook> hooks_;
  HookId nextHookId_ = 1;
  std::function<bool()> pictureWorkQuery_;
  double fixedAccumulator_ = 0.0;
  int iterating_ = 0;
  static inline size_t nextServiceSlot_ = 0;
  std::vector<void*> services_;  // by slot; owned by serviceOrder_
  std::vector<std::shared_ptr<void>> serviceOrder_;
  Loop* previous_ = nullptr;
};

template <class T>
T& Loop::Service() {
  // Each service type gets a slot number once per process; a loop keeps its services by it,
  // so the frequent lookups (every renderer enabled, every animator's frame) cost an index.
  static const size_t slot = nextServiceSlot_++;
  if (slot < services_.size() && services_[slot] != nullptr) {
    return *static_cast<T*>(services_[slot]);
  }
  auto service = std::make_shared<T>(*this);
  if (services_.size() <= slot) {
    services_.resize(slot + 1, nullptr);
  }
  services_[slot] = service.get();
  serviceOrder_.push_back(service);
  return *service;
}

}  // namespace engine

/*
 * Runs every per-frame callback from Step and keeps the component lists consistent while those
 * callbacks change them. Register and Unregister maintain one list per callback kind; a removed
 * entry becomes null, and CompactLists closes the gaps as the last step of a frame. Destroy
 * requests only queue up, and FlushDestroys carries them out just before that compaction. Loops
 * form a stack through the file-wide current pointer, each remembering the one it replaced.
 */
#include "engine/core/loop.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {
namespace {
Loop* current = nullptr;
// Seconds of slack, so that rounding in the accumulated time does not push a due fixed step into
// the next frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// The loop makes itself current before building the scene manager, so Current() already answers
// with this loop during that construction.
Loop::Loop() : previous_(current) {
  current = this;
  Time::Reset();
  scenes_ = std::make_unique<SceneManager>();
}

// Scenes unload while the services still exist, and current is restored last so teardown code can
// still reach this loop. Loops must be destroyed in reverse order of creation, because previous_
// is put back unconditionally.
Loop::~Loop() {
  scenes_->UnloadAll();
  services_.clear();
  while (!serviceOrder_.empty()) {
    serviceOrder_.pop_back();  // newest first: later services may use earlier ones
  }
  scenes_.reset();
  current = previous_;
}

// Needs an existing loop; where there may be none, ask Exists() first.
Loop& Loop::Current() {
  return *current;
}
bool Loop::Exists() {
  return current != nullptr;
}

void Loop::Step(float unscaledDeltaTime) {
  scenes_->ApplyPendingLoad();
  Time::frameCount += 1;
  Time::unscaledDeltaTime = unscaledDeltaTime;
  // With a timeScale of 0.5, a 0.02 s step advances time by 0.01 and unscaledTime by 0.02. At 0,
  // Update still runs, with a zero delta.
  Time::deltaTime = unscaledDeltaTime * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += unscaledDeltaTime;
  Time::timeSinceLevelLoad += Time::deltaTime;
  Time::realtimeSinceStartup += unscaledDeltaTime;

  RunHooks(FramePhase::Input);
  RunStarts();
  RunFixedSteps(Time::deltaTime);
  ForEachStarted(CallbackList::Update, &Component::Update);
  routines_.Step();
  scheduler_.Step();
  RunHooks(FramePhase::Tweens);
  ForEachStarted(CallbackList::LateUpdate, &Component::LateUpdate);
  RunHooks(FramePhase::Layout);
  RunHooks(FramePhase::Render);
  routines_.EndOfFrame();
  // After rendering and end-of-frame routines, so objects queued for destruction during the frame
  // are still there for both. Compaction follows because the teardown may leave new holes.
  FlushDestroys();
  CompactLists();
}

Loop::HookId Loop::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  HookId id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Loop::RemovePhaseHook(HookId id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Loop::RunHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase == phase) {
      // Runs a copy: a hook that adds or removes hooks may reallocate the vector and destroy the
      // function being executed.
      auto run = hooks_[i].run;
      run();
    }
  }
}

void Loop::Register(Component* component) {
  for (size_t i = 0; i < kCallbackListCount; ++i) {
    if (component->On(static_cast<CallbackList>(i))) {
      // The remembered slot lets Unregister find the entry without searching.
      component->listSlots_[i] = lists_[i].entries.size();
      lists_[i].entries.push_back(component);
    }
  }
  if ((component->callbacks_ & Component::kWantsStart) && !component->started_) {
    pendingStart_.emplace_back(component);
  }
}

void Loop::Unregister(Component* component) {
  for (size_t i = 0; i < kCallbackListCount; ++i) {
    Listed& list = lists_[i];
    size_t slot = component->listSlots_[i];
    // The comparison makes a stale or never assigned slot harmless. The entry is nulled rather
    // than erased so that running iterations and the other components' slots stay valid.
    if (slot < list.entries.size() && list.entries[slot] == component) {
      list.entries[slot] = nullptr;
      ++list.holes;
    }
  }
}

void Loop::RunStarts() {
  // Components enabled by a Start are started in the next frame, before their first Update.
  std::vector<Ref<Component>> starting;
  // Swapped out because Start may enable components, which appends to pendingStart_. A component
  // enabled twice before its first Start is queued twice, and started_ turns the second entry into
  // a no-op.
  starting.swap(pendingStart_);
  for (Ref<Component>& ref : starting) {
    Component* component = ref.get();
    if (component && component->live_ && !component->started_) {
      component->started_ = true;
      component->Start();
    }
  }
}

template <class F>
void Loop::ForEachListed(CallbackList list, F&& f) {
  ++iterating_;
  std::vector<Component*>& entries = lists_[static_cast<size_t>(list)].entries;
  // The count is fixed up front, so components registered during the pass wait for the next one.
  // Indexing, unlike iterators, survives the reallocation they may cause.
  size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    if (Component* component = entries[i]) {
      f(component);
    }
  }
  --iterating_;
}

void Loop::ForEachStarted(CallbackList list, void (Component::*callback)()) {
  ForEachListed(list, [callback](Component* c) {
    if (c->started_) {
      (c->*callback)();
    }
  });
}

void Loop::RunFixedSteps(float scaledDeltaTime) {
  // With a fixed step of 0.02, a 0.05 s frame runs two steps and carries about 0.01 over; the next
  // such frame runs three. fixedDeltaTime must be above zero or the loop would not end.
  // FixedUpdate sees the fixed step as Time::deltaTime, and the frame's own value is put back
  // afterwards.
  fixedAccumulator_ += scaledDeltaTime;
  float frameDelta = Time::deltaTime;
  while (fixedAccumulator_ + kTimeEpsilon >= Time::fixedDeltaTime) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    ForEachStarted(CallbackList::FixedUpdate, &Component::FixedUpdate);
  }
  Time::inFixedTimeStep = false;
  Time::deltaTime = frameDelta;
}

void Loop::QueueDestroy(GameObject* object) {
  destroyObjects_.emplace_back(object);
}
void Loop::QueueDestroy(Component* component) {
  destroyComponents_.emplace_back(component);
}

void Loop::FlushDestroys() {
  // OnDestroy callbacks may destroy more; keep going until nothing is queued.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    // Each batch is swapped out so callbacks can queue more while it is walked. Something queued
    // twice is handled once, since its second Ref reads null after the first destroys it.
    std::vector<Ref<Component>> components;
    components.swap(destroyComponents_);
    for (Ref<Component>& ref : components) {
      if (Component* component = ref.get()) {
        component->TearDown();
        component->gameObject()->RemoveComponent(component);
      }
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyObjects_);
    for (Ref<GameObject>& ref : objects) {
      if (GameObject* object = ref.get()) {
        object->TearDown();
        // Read before Detach, which cuts the link to the parent.
        GameObject* parent = object->parent();
        auto freed = object->Detach();
        if (parent) {
          parent->NotifyChildrenChanged();
        }
      }
    }
  }
}

void Loop::CompactLists() {
  // Still iterating when a callback itself calls Step: moving entries now would upset the outer
  // pass, so the holes wait for a later frame.
  if (iterating_ > 0) {
    return;
  }
  for (size_t i = 0; i < kCallbackListCount; ++i) {
    Listed& list = lists_[i];
    if (list.holes == 0) {
      continue;
    }
    std::erase(list.entries, nullptr);
    list.holes = 0;
    // Survivors move down, so their slots are renumbered: [A, null, C] becomes [A, C] and C's slot
    // goes from 2 to 1.
    for (size_t slot = 0; slot < list.entries.size(); ++slot) {
      list.entries[slot]->listSlots_[i] = slot;
    }
  }
}

size_t Loop::ListedCount(CallbackList list) const {
  const Listed& listed = lists_[static_cast<size_t>(list)];
  return listed.entries.size() - listed.holes;
}

// Application events skip the started_ check, so they also reach components whose Start has not
// run yet.
void Loop::SendApplicationPause(bool paused) {
  ForEachListed(CallbackList::ApplicationEvents,
                [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Loop::SendApplicationFocus(bool focused) {
  ForEachListed(CallbackList::ApplicationEvents,
                [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Loop::SendApplicationQuit() {
  ForEachListed(CallbackList::ApplicationEvents, [](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine

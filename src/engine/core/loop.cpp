#include "engine/core/loop.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {
namespace {
Loop* current = nullptr;
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Loop::Loop() : previous_(current) {
  current = this;
  Time::Reset();
  scenes_ = std::make_unique<SceneManager>();
}

Loop::~Loop() {
  scenes_->UnloadAll();
  services_.clear();
  while (!serviceOrder_.empty()) {
    serviceOrder_.pop_back();  // newest first: later services may use earlier ones
  }
  scenes_.reset();
  current = previous_;
}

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
  Time::deltaTime = unscaledDeltaTime * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += unscaledDeltaTime;
  Time::timeSinceLevelLoad += Time::deltaTime;
  Time::realtimeSinceStartup += unscaledDeltaTime;

  RunHooks(FramePhase::Input);
  RunStarts();
  RunFixedSteps(Time::deltaTime);
  ForEachStarted(&Component::Update);
  routines_.Step();
  scheduler_.Step();
  RunHooks(FramePhase::Tweens);
  ForEachStarted(&Component::LateUpdate);
  RunHooks(FramePhase::Layout);
  RunHooks(FramePhase::Render);
  routines_.EndOfFrame();
  FlushDestroys();
  CompactLive();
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
      auto run = hooks_[i].run;
      run();
    }
  }
}

void Loop::Register(Component* component) {
  if (!component->receivesFrameCallbacks_) {
    return;
  }
  component->updateSlot_ = live_.size();
  live_.push_back(component);
  if (!component->started_) {
    pendingStart_.emplace_back(component);
  }
}

void Loop::Unregister(Component* component) {
  if (component->updateSlot_ < live_.size() && live_[component->updateSlot_] == component) {
    live_[component->updateSlot_] = nullptr;
  }
}

void Loop::RunStarts() {
  // Components enabled by a Start are started in the next frame, before their first Update.
  std::vector<Ref<Component>> starting;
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
void Loop::ForEachLive(F&& f) {
  ++iterating_;
  size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    if (Component* component = live_[i]) {
      f(component);
    }
  }
  --iterating_;
}

void Loop::ForEachStarted(void (Component::*callback)()) {
  ForEachLive([callback](Component* c) {
    if (c->started_) {
      (c->*callback)();
    }
  });
}

void Loop::RunFixedSteps(float scaledDeltaTime) {
  fixedAccumulator_ += scaledDeltaTime;
  float frameDelta = Time::deltaTime;
  while (fixedAccumulator_ + kTimeEpsilon >= Time::fixedDeltaTime) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    ForEachStarted(&Component::FixedUpdate);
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
        GameObject* parent = object->parent();
        auto freed = object->Detach();
        if (parent) {
          parent->NotifyChildrenChanged();
        }
      }
    }
  }
}

void Loop::CompactLive() {
  if (iterating_ > 0 || std::find(live_.begin(), live_.end(), nullptr) == live_.end()) {
    return;
  }
  std::erase(live_, nullptr);
  for (size_t i = 0; i < live_.size(); ++i) {
    live_[i]->updateSlot_ = i;
  }
}

size_t Loop::LiveComponentCount() const {
  return std::count_if(live_.begin(), live_.end(), [](Component* c) { return c != nullptr; });
}

void Loop::SendApplicationPause(bool paused) {
  ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Loop::SendApplicationFocus(bool focused) {
  ForEachLive([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Loop::SendApplicationQuit() {
  ForEachLive([](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine

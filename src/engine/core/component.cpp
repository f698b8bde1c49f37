#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/loop.h"

namespace engine {

Component::Component(const Component& other)
    : Object(other),
      cloner_(other.cloner_),
      enabled_(other.enabled_),
      callbacks_(other.callbacks_) {}

Component::~Component() {
  if (live_ && Loop::Exists()) {
    Loop::Current().Unregister(this);
  }
}

Transform* Component::transform() const {
  return gameObject_->transform();
}
const std::string& Component::name() const {
  return gameObject_->name;
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) {
    return;
  }
  enabled_ = value;
  Sync();
}

void Component::Sync() {
  if (!gameObject_ || destroyed_) {
    return;
  }
  Loop& loop = Loop::Current();
  if (!gameObject_->activeInHierarchy()) {
    if (live_) {
      live_ = false;
      loop.Unregister(this);
      Disable();
    }
    if (ranRoutines_) {
      loop.routines().StopAll(this);
    }
    return;
  }
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  bool wanted = enabled_ && gameObject_->activeInHierarchy() && !destroyed_;
  if (wanted && !live_) {
    live_ = true;
    loop.Register(this);
    OnEnable();
  } else if (!wanted && live_) {
    live_ = false;
    loop.Unregister(this);
    Disable();
  }
}

void Component::Disable() {
  OnDisable();
  std::vector<Connection> ending = std::move(whileEnabled_);
  whileEnabled_.clear();
}

void Component::KeepWhileEnabled(Connection connection) {
  whileEnabled_.push_back(std::move(connection));
}

void Component::TearDown() {
  if (destroyed_) {
    return;
  }
  Loop& loop = Loop::Current();
  if (live_) {
    live_ = false;
    loop.Unregister(this);
    Disable();
  }
  destroyed_ = true;
  if (ranRoutines_) {
    loop.routines().StopAll(this);
  }
  if (scheduledCalls_) {
    loop.scheduler().CancelAll(this);
  }
  if (awoken_) {
    OnDestroy();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Warning("[Routine]", "cannot start a routine on inactive object " + name());
    return {};
  }
  ranRoutines_ = true;
  return Loop::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  Loop::Current().routines().Stop(handle);
}
void Component::StopAllRoutines() {
  Loop::Current().routines().StopAll(this);
}

void Component::Invoke(const std::string& method, float delay, std::function<void()> call) {
  scheduledCalls_ = true;
  Loop::Current().scheduler().Schedule(this, method, delay, 0.0f, std::move(call));
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate,
                                std::function<void()> call) {
  if (rate <= 0.0f) {
    Log::Warning("[Invoke]", "InvokeRepeating needs a positive rate: " + method);
    return;
  }
  scheduledCalls_ = true;
  Loop::Current().scheduler().Schedule(this, method, delay, rate, std::move(call));
}

void Component::CancelInvoke(const std::string& method) {
  Loop::Current().scheduler().Cancel(this, method);
}

void Component::CancelInvoke() {
  Loop::Current().scheduler().CancelAll(this);
}

bool Component::IsInvoking(const std::string& method) const {
  return Loop::Current().scheduler().IsScheduled(this, method);
}

}  // namespace engine

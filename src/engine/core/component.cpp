/*
 * Keeps a component's lifecycle callbacks in step with its object's activity, its enabled flag and
 * its destruction. Sync compares the state wanted with live_ and moves between the two, joining
 * the loop's lists before OnEnable and leaving them before OnDisable. A component that follows its
 * object skips Sync until StopFollowingObject gives it a state of its own. Flags for routines and
 * scheduled calls let TearDown pass over services the component never used.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/loop.h"

namespace engine {

// Within this class only the enabled flag and the per-class data are copied; live_, awoken_ and
// gameObject_ keep their defaults, so a clone begins unattached and gets its own Awake.
Component::Component(const Component& other)
    : Object(other),
      enabled_(other.enabled_),
      callbacks_(other.callbacks_),
      hooks_(other.hooks_),
      cloner_(other.cloner_) {}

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

bool Component::FollowObject() {
  if (!live_ && !awoken_ && hooks_ == 0 && callbacks_ == 0 && !ranRoutines_ && !keepsConnections_) {
    followsObject_ = true;
  }
  return followsObject_;
}

void Component::StopFollowingObject() {
  if (!followsObject_) {
    return;
  }
  // Read while followsObject_ is still set: afterwards isActiveAndEnabled would return the stale
  // live_ instead of asking the object.
  live_ = isActiveAndEnabled();
  awoken_ = awoken_ || live_;
  followsObject_ = false;
  if (gameObject_->transform_ == this) {
    gameObject_->transformFollows_ = false;
  }
}

void Component::Sync() {
  if (!gameObject_ || destroyed_ || followsObject_) {
    return;
  }
  if (!gameObject_->activeInHierarchy()) {
    if (live_) {
      Leave();
    }
    // Tested apart from live_, because a disabled component can still have routines running.
    if (ranRoutines_) {
      Loop::Current().routines().StopAll(this);
    }
    return;
  }
  if (!awoken_) {
    awoken_ = true;
    if (Hooks(kAwakes)) {
      Awake();
    }
  }
  // Awake may have changed the flag or the object's activity, so both are read afresh.
  bool wanted = enabled_ && gameObject_->activeInHierarchy() && !destroyed_;
  if (wanted && !live_) {
    // Set before OnEnable, so that a SetEnabled(false) made inside it finds a live component and
    // leaves properly.
    live_ = true;
    if (callbacks_ != 0) {
      Loop::Current().Register(this);
    }
    if (Hooks(kEnables)) {
      OnEnable();
    }
  } else if (!wanted && live_) {
    Leave();
  }
}

void Component::Leave() {
  live_ = false;
  if (callbacks_ != 0) {
    Loop::Current().Unregister(this);
  }
  Disable();
}

void Component::Disable() {
  if (Hooks(kDisables)) {
    OnDisable();
  }
  if (keepsConnections_) {
    keepsConnections_ = false;
    // Moved out first, so a connection whose end calls KeepWhileEnabled adds to a fresh list, not
    // to the one being destroyed.
    std::vector<Connection> ending = std::move(whileEnabled_);
    whileEnabled_.clear();
  }
}

void Component::KeepWhileEnabled(Connection connection) {
  StopFollowingObject();
  keepsConnections_ = true;
  whileEnabled_.push_back(std::move(connection));
}

void Component::TearDown() {
  if (destroyed_) {
    return;
  }
  Loop& loop = Loop::Current();
  if (live_) {
    Leave();
  }
  destroyed_ = true;
  if (ranRoutines_) {
    loop.routines().StopAll(this);
  }
  if (scheduledCalls_) {
    loop.scheduler().CancelAll(this);
  }
  if (awoken_ && Hooks(kDestroys)) {
    OnDestroy();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Warning("[Routine]", "cannot start a routine on inactive object " + name());
    return {};
  }
  StopFollowingObject();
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
  // Deactivating the object does not cancel these calls; the flag tells TearDown to do so.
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

/*
 * Runs a state machine described by a shared, constant AnimatorController and poses the object's
 * parts from the current state. Setters store parameter values by slot; LateUpdate calls Tick,
 * which advances time, takes at most one transition and, if the loop wants picture work, evaluates
 * the pose. Parameter writes, state entries and controller swaps all raise changes_. Tick compares
 * that count and the controller's revision with those of the last fruitless search, and so skips
 * searches that would find nothing again.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"

namespace engine::anim {
namespace {

constexpr char kTag[] = "[Animator]";
using Type = AnimatorParameterType;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

// The state, fade and poses are left out, so the copy keeps the parameter values but begins those
// from their member defaults.
Animator::Animator(const Animator& other)
    : Component(other),
      speed(other.speed),
      controller_(other.controller_),
      values_(other.values_),
      bindings_(other.bindings_) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Values set under the previous controller are dropped, even for parameters of the same name.
  values_.clear();
  if (controller_) {
    for (const AnimatorParameter& p : controller_->parameters()) {
      values_.push_back(p.defaultValue);
    }
  }
  // -1 means no state has been entered; the next Tick enters the controller's default state.
  state_ = -1;
  fadeDuration_ = fadeElapsed_ = 0.0f;
  // Needed even though the revision is compared too: the new controller's revision may happen to
  // equal the old one's.
  ++changes_;
}

// Gives the parameter's index, or -1 after a warning when it is missing, has the wrong type or
// there is no controller. Callers then skip the write or return zero. `alt` is a second accepted
// type; callers with no second type pass the same one twice.
int Animator::Slot(std::string_view name, Type type, Type alt, const char* use) const {
  int slot = controller_ ? controller_->FindParameter(name) : -1;
  if (slot < 0) {
    Log::Warning(kTag, "{}: no parameter \"{}\"", this->name(), name);
    return -1;
  }
  Type actual = controller_->parameters()[slot].type;
  if (actual != type && actual != alt) {
    Log::Warning(kTag, "{}: parameter \"{}\" is not {}", this->name(), name, use);
    return -1;
  }
  return slot;
}

// A parameter the controller declared after this animator took it starts at its default.
double Animator::Value(int slot) const {
  const size_t index = static_cast<size_t>(slot);
  return index < values_.size() ? values_[index] : controller_->parameters()[index].defaultValue;
}

void Animator::Write(int slot, double value) {
  const std::vector<AnimatorParameter>& declared = controller_->parameters();
  // Fills the gap with defaults first. With two values held and slot 4 written, slots 2, 3 and 4
  // are appended, then slot 4 is overwritten.
  while (values_.size() <= static_cast<size_t>(slot)) {
    values_.push_back(declared[values_.size()].defaultValue);
  }
  values_[slot] = value;
  ++changes_;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int slot = Slot(name, Type::Float, Type::Float, "a float"); slot >= 0) {
    Write(slot, value);
  }
}
void Animator::SetInteger(std::string_view name, int value) {
  // All parameter types share one vector of doubles, which holds a 32-bit int exactly.
  if (int slot = Slot(name, Type::Int, Type::Int, "an integer"); slot >= 0) {
    Write(slot, value);
  }
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int slot = Slot(name, Type::Bool, Type::Bool, "a bool"); slot >= 0) {
    Write(slot, value ? 1.0 : 0.0);
  }
}
// The trigger stays set until a transition that names it is taken, ResetTrigger clears it or the
// controller is replaced. Setting it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
  if (int slot = Slot(name, Type::Trigger, Type::Trigger, "a trigger"); slot >= 0) {
    Write(slot, 1.0);
  }
}
void Animator::ResetTrigger(std::string_view name) {
  if (int slot = Slot(name, Type::Trigger, Type::Trigger, "a trigger"); slot >= 0) {
    Write(slot, 0.0);
  }
}

float Animator::GetFloat(std::string_view name) const {
  int slot = Slot(name, Type::Float, Type::Float, "a float");
  return slot >= 0 ? static_cast<float>(Value(slot)) : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  int slot = Slot(name, Type::Int, Type::Int, "an integer");
  return slot >= 0 ? static_cast<int>(Value(slot)) : 0;
}
bool Animator::GetBool(std::string_view name) const {
  // Triggers may be read this way too, and reading one does not use it up.
  int slot = Slot(name, Type::Bool, Type::Trigger, "a bool");
  return slot >= 0 && Value(slot) != 0.0;
}

void Animator::Play(std::string_view state) {
  CrossFade(state, 0.0f);
}

void Animator::CrossFade(std::string_view state, float duration) {
  int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Log::Warning(kTag, "{}: no state \"{}\"", name(), state);
    return;
  }
  // Naming the state already playing restarts it from time zero, unlike a transition from any
  // state.
  Enter(index, duration);
}

std::string_view Animator::currentStateName() const {
  if (!controller_ || state_ < 0) {
    return {};
  }
  return controller_->states()[state_].name;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const int slot = condition.slot;
  // A condition without a parameter fails in every mode, IfNot included, so its transition cannot
  // be taken by accident.
  if (slot < 0) {
    return false;
  }
  double v = Value(slot);
  double t = condition.threshold;
  switch (condition.mode) {
    case AnimatorCondition::Mode::If:
      return v != 0.0;
    case AnimatorCondition::Mode::IfNot:
      return v == 0.0;
    case AnimatorCondition::Mode::Greater:
      return v > t;
    case AnimatorCondition::Mode::Less:
      return v < t;
    case AnimatorCondition::Mode::Equals:
      return v == t;
    case AnimatorCondition::Mode::NotEqual:
      return v != t;
  }
  return false;
}

bool Animator::Ready(const AnimatorTransition& transition) const {
  // With no conditions the answer is true, so a transition that has only an exit time is taken
  // once that time comes.
  for (const AnimatorCondition& c : transition.conditions) {
    if (!Holds(c)) {
      return false;
    }
  }
  return true;
}

// Nothing a transition's readiness reads has changed since a look found none, and no exit
// time it was waiting for has come.
bool Animator::StillQuiet() const {
  // The time test is strict to match the >= in NextTransition: with an exit time of 0.8 the search
  // is skipped at 0.79 and made at 0.8.
  return quiet_.changes == changes_ && quiet_.revision == controller_->revision() &&
         stateTime_ < quiet_.until;
}

// Transitions from any state come first; one into the state already playing is not taken. A
// look that finds none says until when the next would find none too.
const AnimatorTransition* Animator::NextTransition() {
  const std::vector<AnimatorTransition>& transitions = controller_->transitions();
  for (size_t index : controller_->anyStateTransitions()) {
    const AnimatorTransition& t = transitions[index];
    // Without the test on `to`, a condition that stays true would restart its state on every Tick.
    // Exit times are not looked at here.
    if (t.to != state_ && Ready(t)) {
      return &t;
    }
  }
  float until = std::numeric_limits<float>::infinity();
  for (size_t index : controller_->transitionsFrom(state_)) {
    const AnimatorTransition& t = transitions[index];
    // A negative exit time means none. One already passed does not lower `until`, because only a
    // parameter change can make that transition ready. At time 0.3 with exits at 0.5 and 1.2,
    // `until` becomes 0.5.
    if (t.exitTime < 0.0f || stateTime_ >= t.exitTime) {
      if (Ready(t)) {
        return &t;
      }
    } else {
      until = std::min(until, t.exitTime);  // min keeps `until` over a NaN, which never comes
    }
  }
  quiet_ = {changes_, controller_->revision(), until};
  return nullptr;
}

void Animator::Take(const AnimatorTransition& transition) {
  // Uses up only the triggers this transition names; others stay set for later. Left set, a
  // trigger could fire again on a following Tick.
  for (const AnimatorCondition& c : transition.conditions) {
    if (c.slot >= 0 && controller_->parameters()[c.slot].type == Type::Trigger) {
      Write(c.slot, 0.0);
    }
  }
  Enter(transition.to, transition.duration);
}

void Animator::Enter(int state, float duration) {
  // Fades start from the last evaluated pose, which may itself be a blend, so interrupting a fade
  // does not make the parts jump.
  from_ = output_;
  state_ = state;
  stateTime_ = 0.0f;
  ++changes_;
  fadeDuration_ = duration;
  fadeElapsed_ = 0.0f;
}

void Animator::LateUpdate() {
  Tick(Time::deltaTime);
}

void Animator::Tick(float deltaTime) {
  if (!controller_ || controller_->states().empty()) {
    return;
  }
  // Catches both the first Tick and bindings copied from another animator, whose root is not this
  // object's transform.
  if (bindings_.root() != transform()) {
    bindings_.Rebind(transform());
  }
  if (state_ < 0) {
    // Time is not advanced on this Tick, so the default state begins at zero.
    Enter(controller_->defaultState(), 0.0f);
  } else {
    // The state's own speed does not affect the fade. With a delta of 0.1, animator speed 2 and
    // state speed 0.5, the state moves on by 0.1 and the fade by 0.2.
    float step = deltaTime * speed;
    stateTime_ += step * controller_->states()[state_].speed;
    fadeElapsed_ += step;
  }
  if (!StillQuiet()) {
    if (const AnimatorTransition* transition = NextTransition()) {
      Take(*transition);
    }
  }
  // State, times and triggers have moved on by now, so skipping this leaves out only the pose.
  if (Loop::Current().PictureWorkWanted()) {
    Evaluate();
  }
}

void Animator::Evaluate() {
  const AnimatorState& state = controller_->states()[state_];
  pose_.Clear();
  if (state.pose) {
    state.pose(pose_, stateTime_, *this);
  }
  pose_.Complete(target_);
  if (!IsInTransition()) {
    output_ = target_;
  } else {
    // IsInTransition must be false for a zero fadeDuration_, or this would divide by zero. At 0.05
    // into a fade of 0.2, w is 0.25, a quarter of the way to the target.
    float w = fadeElapsed_ / fadeDuration_;
    output_.resize(target_.size());
    for (size_t i = 0; i < target_.size(); ++i) {
      // from_ can be shorter than the target, as when nothing was evaluated before the fade; the
      // missing parts blend from their rest pose.
      const PartPose& from = i < from_.size() ? from_[i] : bindings_.rest(i);
      output_[i] = PartPose::Lerp(from, target_[i], w);
    }
  }
  bindings_.Apply(output_);
}

}  // namespace engine::anim

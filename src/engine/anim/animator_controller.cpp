/*
 * Builds the graph of states, parameters and transitions that animators then read by index. Names
 * are looked up while the graph is built: states become indices and conditions get their
 * parameter's slot, so a state must be added before a transition names it. Transitions of both
 * kinds end up in one list through Keep, which also files their index under the place they start
 * from. Entries are appended and never removed, so an index once handed out stays valid.
 */
#include "engine/anim/animator_controller.h"

#include "engine/core/log.h"

namespace engine::anim {
namespace {
constexpr char kTag[] = "[Animator]";
}  // namespace

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                      float defaultValue) {
  // The first declaration wins: its type, default and slot stay as they are.
  if (FindParameter(name) >= 0) {
    Log::Warning(kTag, "parameter \"{}\" is declared twice", name);
    return;
  }
  parameters_.push_back({std::move(name), type, defaultValue});
  ++revision_;
  const int slot = static_cast<int>(parameters_.size()) - 1;
  // Conditions that named this parameter before it existed still have slot -1 and start working
  // here. The name was moved into the list above, so the comparison reads the stored copy.
  for (AnimatorTransition& transition : transitions_) {
    for (AnimatorCondition& condition : transition.conditions) {
      if (condition.slot < 0 && condition.parameter == parameters_.back().name) {
        condition.slot = slot;
      }
    }
  }
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
  AddParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
}
void AnimatorController::AddInteger(std::string name, int defaultValue) {
  AddParameter(std::move(name), AnimatorParameterType::Int, static_cast<float>(defaultValue));
}
void AnimatorController::AddBool(std::string name, bool defaultValue) {
  AddParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}
void AnimatorController::AddTrigger(std::string name) {
  AddParameter(std::move(name), AnimatorParameterType::Trigger, 0.0f);
}

// A repeated name is stored as well, but FindState keeps returning the earlier state, so the later
// one is reachable only by this index.
int AnimatorController::AddState(std::string name, PoseFunction pose, float speed) {
  states_.push_back({std::move(name), std::move(pose), speed});
  return static_cast<int>(states_.size()) - 1;
}

void AnimatorController::SetDefaultState(std::string_view name) {
  int index = FindState(name);
  if (index < 0) {
    Log::Warning(kTag, "no state \"{}\" to start in", name);
    return;
  }
  defaultState_ = index;
}

void AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                       std::vector<AnimatorCondition> conditions, float duration,
                                       float exitTime) {
  int source = FindState(from);
  int target = FindState(to);
  if (source < 0 || target < 0) {
    Log::Warning(kTag, "transition from \"{}\" to \"{}\" names a missing state", from, to);
    return;
  }
  ResolveConditions(conditions);
  Keep({source, target, std::move(conditions), duration, exitTime});
}

void AnimatorController::Keep(AnimatorTransition transition) {
  // Taken before the push below, so it is the place the transition is about to get.
  const size_t index = transitions_.size();
  if (transition.from == AnimatorTransition::kAnyState) {
    anyState_.push_back(index);
  } else {
    const auto from = static_cast<size_t>(transition.from);
    // The table grows only as far as the highest starting state seen: a first transition from
    // state 3 makes four lists, three of them empty.
    if (fromState_.size() <= from) {
      fromState_.resize(from + 1);
    }
    fromState_[from].push_back(index);
  }
  transitions_.push_back(std::move(transition));
  ++revision_;
}

// States without outgoing transitions may lie past the table's end, and -1 means no state; both
// get the shared empty list. The reference may dangle once another transition is added, since the
// table can move.
const std::vector<size_t>& AnimatorController::transitionsFrom(int state) const {
  static const std::vector<size_t> none;
  return state >= 0 && static_cast<size_t>(state) < fromState_.size()
             ? fromState_[static_cast<size_t>(state)]
             : none;
}

void AnimatorController::ResolveConditions(std::vector<AnimatorCondition>& conditions) const {
  for (AnimatorCondition& condition : conditions) {
    // An unresolved condition stays in its transition, which cannot fire until AddParameter fills
    // the slot in.
    condition.slot = FindParameter(condition.parameter);
    if (condition.slot < 0) {
      Log::Warning(kTag, "condition on undeclared parameter \"{}\" never holds",
                   condition.parameter);
    }
  }
}

void AnimatorController::AddAnyStateTransition(std::string_view to,
                                               std::vector<AnimatorCondition> conditions,
                                               float duration) {
  int target = FindState(to);
  if (target < 0) {
    Log::Warning(kTag, "transition to missing state \"{}\"", to);
    return;
  }
  ResolveConditions(conditions);
  Keep({AnimatorTransition::kAnyState, target, std::move(conditions), duration, -1.0f});
}

void AnimatorController::AddIntegerStates(const std::string& parameter,
                                          const std::vector<std::pair<int, std::string>>& states,
                                          float crossfade) {
  for (const auto& [value, state] : states) {
    // A pair that names a missing state is logged and skipped, and the remaining pairs are still
    // added.
    AddAnyStateTransition(state, {AnimatorCondition::Equals(parameter, value)}, crossfade);
  }
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace engine::anim

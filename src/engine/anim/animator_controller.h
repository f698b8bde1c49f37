#pragma once
// The states of a figure's animation and how parameters move between them. Each state is a
// pose function of its time and the animator's parameters; transitions fire on conditions
// over the parameters (and, from a given state, after it has played a while) and crossfade
// over their duration. One controller is shared by every figure that uses it.
//
//   auto controller = std::make_shared<AnimatorController>();
//   controller->AddInteger("State");
//   controller->AddState("idle", Idle);       // the first state is where figures start
//   controller->AddState("walking", Walk);
//   controller->AddIntegerStates("State", {{0, "idle"}, {1, "walking"}}, 0.2f);
//   controller->AddTrigger("Cheer");
//   controller->AddState("cheering", Cheer);
//   controller->AddAnyStateTransition("cheering", {AnimatorCondition::If("Cheer")}, 0.1f);
//   controller->AddTransition("cheering", "idle", {}, 0.3f, /*exitTime=*/1.0f);
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/pose.h"

namespace engine::anim {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type;
  float defaultValue = 0.0f;  // an int's or bool's default too (non-zero is true)
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  Mode mode;
  std::string parameter;
  float threshold = 0.0f;
  // The parameter's place among the controller's, found when the controller takes the
  // condition (and again when the parameter is declared later); -1 while it is undeclared.
  int slot = -1;

  static AnimatorCondition If(std::string parameter) { return {Mode::If, std::move(parameter)}; }
  static AnimatorCondition IfNot(std::string parameter) {
    return {Mode::IfNot, std::move(parameter)};
  }
  static AnimatorCondition Greater(std::string parameter, float value) {
    return {Mode::Greater, std::move(parameter), value};
  }
  static AnimatorCondition Less(std::string parameter, float value) {
    return {Mode::Less, std::move(parameter), value};
  }
  static AnimatorCondition Equals(std::string parameter, int value) {
    return {Mode::Equals, std::move(parameter), static_cast<float>(value)};
  }
  static AnimatorCondition NotEqual(std::string parameter, int value) {
    return {Mode::NotEqual, std::move(parameter), static_cast<float>(value)};
  }
};

// `time` is the scaled seconds the state has played, times the animator's and state's speed.
using PoseFunction = std::function<void(Pose& pose, float time, const Animator& animator)>;

struct AnimatorState {
  std::string name;
  PoseFunction pose;
  float speed = 1.0f;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;  // all must hold; triggers among them are used up
  float duration = 0.0f;                      // crossfade, in seconds
  float exitTime = -1.0f;  // from a state: seconds it must have played first (< 0: none)
};

class AnimatorController {
 public:
  void AddFloat(std::string name, float defaultValue = 0.0f);
  void AddInteger(std::string name, int defaultValue = 0);
  void AddBool(std::string name, bool defaultValue = false);
  void AddTrigger(std::string name);

  // Returns the state's index. The first state added is the default one.
  int AddState(std::string name, PoseFunction pose, float speed = 1.0f);
  void SetDefaultState(std::string_view name);

  // Declare the parameters first: conditions on undeclared ones are logged and never hold.
  // Unknown state names are logged and the transition is left out.
  void AddTransition(std::string_view from, std::string_view to,
                     std::vector<AnimatorCondition> conditions, float duration,
                     float exitTime = -1.0f);
  void AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                             float duration);
  // One state per value of an integer parameter, as from any state on that value.
  void AddIntegerStates(const std::string& parameter,
                        const std::vector<std::pair<int, std::string>>& states, float crossfade);

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  // Indices into transitions(), in the order they were added: those from any state, and
  // those from `state`.
  const std::vector<size_t>& anyStateTransitions() const { return anyState_; }
  const std::vector<size_t>& transitionsFrom(int state) const;
  int defaultState() const { return defaultState_; }
  // Counts the changes to what decides whether a transition is ready (a parameter declared,
  // which resolves conditions, or a transition added), so an animator can trust an earlier
  // look at them.
  std::uint64_t revision() const { return revision_; }

 private:
  void AddParameter(std::string name, AnimatorParameterType type, float defaultValue);
  // Adds the transition to the list and to the index of where it starts from.
  void Keep(AnimatorTransition transition);
  void ResolveConditions(std::vector<AnimatorCondition>& conditions) const;

  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<size_t> anyState_;
  std::vector<std::vector<size_t>> fromState_;
  int defaultState_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace engine::anim

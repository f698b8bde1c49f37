#pragma once
// Drives a figure's procedural poses from parameters: int, float and bool values and triggers
// (a trigger stays set until a transition uses it, or ResetTrigger). Each frame, in LateUpdate
// (after Update, routines and tweens have set this frame's values), it advances its state's
// time on scaled time, takes at most one transition, and writes the state's pose (crossfaded
// from the previous pose while a transition runs) into the named child parts. Parameters and the
// state are kept while the figure is hidden. Parameter names that were never declared are logged
// and ignored. In a frame the renderer will not draw and says it may skip picture work, the
// state machine still runs (so states, triggers and their timing are the same) but no pose is
// written. A frame looks for a transition again only when a parameter was written, a state
// entered or the controller changed since a look that found none, or when the state has played
// up to an exit time it had not reached then: a figure standing in one state costs no scan.
//
//   auto* animator = figure->AddComponent<Animator>(customerController);
//   animator->SetInteger("State", 1);  // starts walking, crossfading from the idle pose
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/part_bindings.h"
#include "engine/anim/pose.h"
#include "engine/core/component.h"

namespace engine::anim {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  // A copy shares the controller and the parameter values, starts over in the default state
  // and moves its own parts.
  Animator(const Animator& other);

  float speed = 1.0f;  // playback rate on top of scaled time

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  void SetController(std::shared_ptr<const AnimatorController> controller);

  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;  // a trigger reads true while it is set

  // Jumps to a state at once, or crossfades into it over `duration` seconds.
  void Play(std::string_view state);
  void CrossFade(std::string_view state, float duration);
  std::string_view currentStateName() const;
  float stateTime() const { return stateTime_; }
  bool IsInTransition() const { return fadeElapsed_ < fadeDuration_; }

  // One frame of `deltaTime` scaled seconds; LateUpdate runs it.
  void Tick(float deltaTime);
  void LateUpdate() override;

 private:
  // The parameter's slot if it exists and has one of the two types, else logged and -1.
  int Slot(std::string_view name, AnimatorParameterType type, AnimatorParameterType alt,
           const char* use) const;
  double Value(int slot) const;
  void Write(int slot, double value);
  bool Holds(const AnimatorCondition& condition) const;
  bool Ready(const AnimatorTransition& transition) const;
  bool StillQuiet() const;
  const AnimatorTransition* NextTransition();
  void Take(const AnimatorTransition& transition);
  void Enter(int state, float duration);
  void Evaluate();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<double> values_;  // exact for every int and float
  PartBindings bindings_;
  Pose pose_{&bindings_};
  std::vector<PartPose> target_;
  std::vector<PartPose> from_;
  std::vector<PartPose> output_;
  int state_ = -1;
  float stateTime_ = 0.0f;
  float fadeDuration_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  // Bumped by every write of a parameter and every state entered: whatever a transition's
  // conditions or its "not into the playing state" rule read.
  std::uint64_t changes_ = 1;
  // What the last look that found no transition saw: changes_ and the controller's revision
  // then (changes 0: no such look), and the earliest exit time of the state's own transitions
  // it had not reached yet (infinite when none was waiting on one).
  struct Quiet {
    std::uint64_t changes = 0;
    std::uint64_t revision = 0;
    float until = 0.0f;
  };
  Quiet quiet_;
};

}  // namespace engine::anim

#pragma once
// Moves every navigation agent of a loop once per frame, after Update and the routines (so
// destinations given this frame are already walked towards): agents whose transform was moved
// by other code follow it, each mesh's crowd takes one update on scaled time (a few for a
// long frame), and the agents write their new poses back. One instance per Loop
// (Loop::Service).
#include <vector>

#include "engine/core/loop.h"

namespace engine::nav {

class NavMesh;
class NavMeshAgent;

class NavigationSystem {
 public:
  // Longer frames are split into steps of at most this much, so a fast-forwarded frame can
  // neither carry an agent past a corner nor brake it too late.
  static constexpr float kMaxStep = 0.125f;

  // The crowd steps once at least this much scaled time has gathered, over all of it, and
  // agents read and write their transforms only then; 0 steps it every frame. A headless run
  // that nobody watches sets a few steps a second less than its frame rate: a walk then
  // ends within a step of where and when it would, for half the work.
  float crowdInterval = 0.0f;
  static constexpr float kUnwatchedCrowdInterval = 1.0f / 15.0f;

  explicit NavigationSystem(Loop& loop);
  ~NavigationSystem();
  NavigationSystem(const NavigationSystem&) = delete;
  NavigationSystem& operator=(const NavigationSystem&) = delete;

  static NavigationSystem& Current();

  // Agents on a crowd; they register themselves while they are placed on a mesh.
  void Register(NavMeshAgent* agent);
  void Unregister(NavMeshAgent* agent);
  size_t agentCount() const;

  void Step(float frameTime);

 private:
  void StepCrowds(const std::vector<NavMesh*>& meshes, float deltaTime);

  Loop& loop_;
  Loop::HookId hook_;
  std::vector<NavMeshAgent*> agents_;  // null where one left during a step
  bool stepping_ = false;
  float gathered_ = 0.0f;  // scaled time since the crowd last stepped
};

}  // namespace engine::nav

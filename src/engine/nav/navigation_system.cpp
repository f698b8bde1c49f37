/*
 * Advances every registered agent and the crowds they walk on, from a hook on the loop's Tweens
 * phase. Step gathers scaled time until a crowd step is due, lets agents follow moved transforms,
 * updates each mesh's crowd and steers the agents in one or more equal parts, then has the
 * transforms written once. Agents may register or unregister from within these calls, which shapes
 * how the list is walked.
 */
#include "engine/nav/navigation_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/nav/crowd.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"

namespace engine::nav {
namespace {

// A step is due a little before the whole interval has gathered, so that frames whose times
// add up to the interval only with rounding do not wait a frame longer.
constexpr float kDueShare = 0.999f;

}  // namespace

NavigationSystem::NavigationSystem(Loop& loop)
    : loop_(loop),
      hook_(loop.AddPhaseHook(FramePhase::Tweens, [this] { Step(Time::deltaTime); })) {}

NavigationSystem::~NavigationSystem() {
  loop_.RemovePhaseHook(hook_);
}

NavigationSystem& NavigationSystem::Current() {
  return Loop::Current().Service<NavigationSystem>();
}

void NavigationSystem::Register(NavMeshAgent* agent) {
  agents_.push_back(agent);
}

void NavigationSystem::Unregister(NavMeshAgent* agent) {
  auto found = std::find(agents_.begin(), agents_.end(), agent);
  if (found == agents_.end()) {
    return;
  }
  // Erasing during a step would shift later agents down and make the running loop skip one, so the
  // place is only emptied; Step removes it at the end.
  if (stepping_) {
    *found = nullptr;
  } else {
    agents_.erase(found);
  }
}

size_t NavigationSystem::agentCount() const {
  return std::count_if(agents_.begin(), agents_.end(), [](NavMeshAgent* a) { return a; });
}

void NavigationSystem::Step(float frameTime) {
  if (agents_.empty()) {
    // Time that passes without agents is dropped, or the first one to register would be moved by
    // all of it at once.
    gathered_ = 0.0f;
    return;
  }
  gathered_ += frameTime;
  if (gathered_ < crowdInterval * kDueShare) {
    return;
  }
  const float deltaTime = gathered_;
  gathered_ = 0.0f;
  stepping_ = true;
  std::vector<NavMesh*> meshes;
  // Walked by index, since an agent registering during a call may make the vector reallocate.
  for (size_t i = 0; i < agents_.size(); ++i) {
    if (NavMeshAgent* agent = agents_[i]) {
      agent->FollowTransform();
    }
    // Read again because the place is null if the agent unregistered while following its
    // transform.
    if (NavMeshAgent* agent = agents_[i]) {
      NavMesh* mesh = agent->navMesh().get();
      if (std::find(meshes.begin(), meshes.end(), mesh) == meshes.end()) {
        meshes.push_back(mesh);
      }
    }
  }
  // A frame of 0.3 s gives 2.4, so three steps of 0.1 s; a frame of no length still gets one step.
  int steps = std::max(1, static_cast<int>(std::ceil(deltaTime / kMaxStep)));
  for (int i = 0; i < steps; ++i) {
    StepCrowds(meshes, deltaTime / static_cast<float>(steps));
  }
  for (size_t i = 0; i < agents_.size(); ++i) {
    if (NavMeshAgent* agent = agents_[i]) {
      agent->WriteTransform(deltaTime);
    }
  }
  stepping_ = false;
  std::erase(agents_, nullptr);
}

void NavigationSystem::StepCrowds(const std::vector<NavMesh*>& meshes, float deltaTime) {
  for (NavMesh* mesh : meshes) {
    mesh->crowd().Update(deltaTime);
  }
  for (size_t i = 0; i < agents_.size(); ++i) {
    if (NavMeshAgent* agent = agents_[i]) {
      agent->Steer();
    }
  }
}

}  // namespace engine::nav

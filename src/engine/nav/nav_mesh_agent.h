#pragma once
// A figure that walks on a navigation mesh. While the component is enabled on an active
// object it stands on its mesh's crowd: SetDestination plans a path, the crowd walks it at
// `speed` (reached with `acceleration`), steering round other agents, and the figure turns
// to face where it goes at `angularSpeed`. It brakes in time to come to a stand within
// `stoppingDistance` of the end, and still has its path there (hasPath, remainingDistance and
// destination tell about the end it reached) until it is given another. Disabling it takes it off
// the crowd, forgets its path and leaves the transform where it is; enabling it again places it at
// the transform's position. Code that moves the transform of an agent carries the agent along (it
// keeps its destination and walks on to it); Warp places it and forgets its path. All movement is
// on scaled time, in the frame's navigation step after the routines (NavigationSystem).
//
//   agent->SetNavMesh(parkMesh);                 // shared by every figure of the location
//   agent->Warp(spawnPoint);
//   agent->SetDestination(lobbyEntrance);
//   if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance()) ...
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/nav/crowd.h"

namespace engine::nav {

class NavMesh;
class NavigationSystem;

class NavMeshAgent : public Component {
 public:
  NavMeshAgent() = default;
  // A copy walks the same mesh with the same settings; it has no path and no place yet.
  NavMeshAgent(const NavMeshAgent& other);
  ~NavMeshAgent() override;

  const std::shared_ptr<NavMesh>& navMesh() const { return mesh_; }
  void SetNavMesh(std::shared_ptr<NavMesh> mesh);

  float speed() const { return settings_.speed; }
  void SetSpeed(float metresPerSecond);
  float acceleration() const { return settings_.acceleration; }
  void SetAcceleration(float metresPerSecondSquared);
  float radius() const { return settings_.radius; }
  void SetRadius(float metres);
  float height() const { return settings_.height; }
  void SetHeight(float metres);
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float metres) { stoppingDistance_ = metres; }
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool value) { updateRotation_ = value; }

  // False (and logged) when the agent is disabled, off its mesh, or the target is too far
  // from the mesh. Given while the object is inactive, it is walked once the object shows.
  bool SetDestination(glm::vec3 target);
  // The mesh point the agent is heading for; its own position when it has no destination.
  glm::vec3 destination() const;
  bool Warp(glm::vec3 position);
  void ResetPath();

  bool isStopped() const { return stopped_; }
  void SetStopped(bool stopped);
  bool isOnNavMesh() const { return slot_ >= 0; }
  bool pathPending() const;
  bool hasPath() const;
  // Distance left along the path; 0 without a destination, infinite while it is being
  // planned or when no path was found.
  float remainingDistance() const;
  glm::vec3 velocity() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationSystem;

  // Before the crowd moves: follow a transform that other code has moved.
  void FollowTransform();
  // After each crowd step: brake towards the end, notice arrival.
  void Steer();
  // After the frame's steps: take the crowd's position, turn towards the heading.
  void WriteTransform(float deltaTime);
  bool Place(glm::vec3 position);
  void Leave();
  bool RequestPath();
  bool halted() const { return stopped_ || arrived_ || !hasDestination_; }
  void Reconfigure();
  void Apply(CrowdMotion motion, bool force = false);
  void TurnTowardsHeading(float deltaTime);
  Crowd& crowd() const;

  std::shared_ptr<NavMesh> mesh_;
  CrowdAgentSettings settings_;
  float angularSpeed_ = 360.0f;
  float stoppingDistance_ = 0.0f;
  bool updateRotation_ = true;
  bool stopped_ = false;

  int slot_ = -1;
  NavigationSystem* system_ = nullptr;
  bool hasDestination_ = false;
  bool arrived_ = false;
  CrowdMotion motion_;
  glm::vec3 destination_{0.0f};  // as asked for
  glm::vec3 reached_{0.0f};      // the end of the path, once arrived
  glm::vec3 written_{0.0f};      // where the agent last put the transform
};

}  // namespace engine::nav

#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/navigation_system.h"

namespace engine::nav {
namespace {

constexpr char kTag[] = "[NavMeshAgent]";
// An agent this close to the end of its path has arrived even with no stopping distance;
// the crowd slows down near the end and would otherwise creep on for a long time.
constexpr float kArrivalTolerance = 0.05f;
// Moves of the transform smaller than this are rounding, not someone moving the figure.
constexpr float kMovedSquared = 1e-6f;
// Slower than this the heading is noise; the figure keeps facing where it faced.
constexpr float kTurnSpeedSquared = 0.01f;
// Braking towards the end plans with this share of the acceleration, leaving the rest to
// make up for whole-frame steps, so the agent stops at the end rather than past it.
constexpr float kBrakingShare = 0.8f;

}  // namespace

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      mesh_(other.mesh_),
      settings_(other.settings_),
      angularSpeed_(other.angularSpeed_),
      stoppingDistance_(other.stoppingDistance_),
      updateRotation_(other.updateRotation_) {}

NavMeshAgent::~NavMeshAgent() {
  Leave();
}

Crowd& NavMeshAgent::crowd() const {
  return mesh_->crowd();
}

void NavMeshAgent::SetNavMesh(std::shared_ptr<NavMesh> mesh) {
  Leave();
  mesh_ = std::move(mesh);
  if (isActiveAndEnabled() && mesh_) {
    Place(transform()->position());
  }
}

void NavMeshAgent::SetSpeed(float metresPerSecond) {
  settings_.speed = std::max(0.0f, metresPerSecond);
  Reconfigure();
}

void NavMeshAgent::SetAcceleration(float metresPerSecondSquared) {
  settings_.acceleration = std::max(0.0f, metresPerSecondSquared);
  Reconfigure();
}

void NavMeshAgent::SetRadius(float metres) {
  settings_.radius = std::max(0.0f, metres);
  Reconfigure();
}

void NavMeshAgent::SetHeight(float metres) {
  settings_.height = std::max(0.01f, metres);
  Reconfigure();
}

void NavMeshAgent::SetStopped(bool stopped) {
  stopped_ = stopped;
  Reconfigure();
}

void NavMeshAgent::Reconfigure() {
  Apply(halted() ? CrowdMotion{} : CrowdMotion{settings_.speed, true}, true);
}

void NavMeshAgent::Apply(CrowdMotion motion, bool force) {
  if (slot_ >= 0 && (force || !(motion == motion_))) {
    motion_ = motion;
    crowd().Configure(slot_, settings_, motion);
  }
}

void NavMeshAgent::OnEnable() {
  if (mesh_) {  // without one it waits for SetNavMesh
    Place(transform()->position());
  }
}

void NavMeshAgent::OnDisable() {
  Leave();
  hasDestination_ = false;
  arrived_ = false;
}

bool NavMeshAgent::Place(glm::vec3 position) {
  const bool full = crowd().full();  // the crowd says so itself
  slot_ = crowd().Add(position, settings_);
  if (slot_ < 0) {
    if (!full) {
      Log::Warning(kTag, "{} is not close enough to the navigation mesh at ({}, {}, {})", name(),
                   position.x, position.y, position.z);
    }
    Leave();
    return false;
  }
  if (!system_) {
    system_ = &NavigationSystem::Current();
    system_->Register(this);
  }
  written_ = crowd().position(slot_);
  transform()->SetPosition(written_);
  motion_ = CrowdMotion{};
  if (hasDestination_) {
    RequestPath();
  }
  return true;
}

void NavMeshAgent::Leave() {
  if (slot_ >= 0) {
    crowd().Remove(slot_);
    slot_ = -1;
  }
  if (system_) {
    system_->Unregister(this);
    system_ = nullptr;
  }
}

bool NavMeshAgent::RequestPath() {
  arrived_ = false;
  if (!crowd().RequestMove(slot_, destination_)) {
    Log::Warning(kTag, "{}: destination ({}, {}, {}) is too far from the navigation mesh", name(),
                 destination_.x, destination_.y, destination_.z);
    hasDestination_ = false;
    crowd().ResetMove(slot_);
    Reconfigure();
    return false;
  }
  Reconfigure();
  return true;
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
  if (!enabled() || !mesh_) {
    Log::Warning(kTag, "SetDestination on {}, whose agent is off or has no mesh", name());
    return false;
  }
  destination_ = target;
  hasDestination_ = true;
  arrived_ = false;
  if (slot_ >= 0) {
    return RequestPath();
  }
  // Not placed yet: fine while the object is inactive (it is placed when it shows), but an
  // active agent without a place is off its mesh.
  return !isActiveAndEnabled();
}

glm::vec3 NavMeshAgent::destination() const {
  if (!hasDestination_) {
    return slot_ >= 0 ? crowd().position(slot_) : transform()->position();
  }
  if (arrived_) {
    return reached_;
  }
  return slot_ >= 0 ? crowd().target(slot_) : destination_;
}

bool NavMeshAgent::Warp(glm::vec3 position) {
  if (!enabled() || !mesh_) {
    Log::Warning(kTag, "Warp on {}, whose agent is off or has no mesh", name());
    return false;
  }
  std::optional<glm::vec3> onMesh = mesh_->NearestPoint(position);
  if (!onMesh) {
    Log::Warning(kTag, "{} cannot warp to ({}, {}, {}), off the navigation mesh", name(),
                 position.x, position.y, position.z);
    return false;
  }
  hasDestination_ = false;
  arrived_ = false;
  if (slot_ >= 0) {
    crowd().Remove(slot_);
    slot_ = -1;
  }
  if (isActiveAndEnabled()) {
    return Place(*onMesh);
  }
  transform()->SetPosition(*onMesh);
  return true;
}

void NavMeshAgent::ResetPath() {
  hasDestination_ = false;
  arrived_ = false;
  if (slot_ >= 0) {
    crowd().ResetMove(slot_);
    Reconfigure();
  }
}

bool NavMeshAgent::pathPending() const {
  return slot_ >= 0 && hasDestination_ && crowd().pathPending(slot_);
}

bool NavMeshAgent::hasPath() const {
  return slot_ >= 0 && hasDestination_ && (arrived_ || crowd().hasPath(slot_));
}

float NavMeshAgent::remainingDistance() const {
  if (slot_ < 0 || !hasDestination_) {
    return 0.0f;
  }
  if (arrived_) {
    return glm::distance(crowd().position(slot_), reached_);
  }
  if (!crowd().hasPath(slot_)) {
    return std::numeric_limits<float>::infinity();
  }
  return crowd().RemainingDistance(slot_);
}

glm::vec3 NavMeshAgent::velocity() const {
  return slot_ >= 0 ? crowd().velocity(slot_) : glm::vec3(0.0f);
}

void NavMeshAgent::FollowTransform() {
  if (slot_ < 0) {
    return;
  }
  glm::vec3 now = transform()->position();
  glm::vec3 moved = now - written_;
  if (glm::dot(moved, moved) <= kMovedSquared) {
    return;
  }
  crowd().Remove(slot_);
  slot_ = -1;
  Place(now);
}

void NavMeshAgent::WriteTransform(float deltaTime) {
  if (slot_ < 0) {
    return;
  }
  written_ = crowd().position(slot_);
  transform()->SetPosition(written_);
  if (updateRotation_) {
    TurnTowardsHeading(deltaTime);
  }
}

// Near the end the agent brakes so that it comes to a stand at the stopping distance, and
// stops planning round others (that planning keeps it off walls, and ends often lie on one).
void NavMeshAgent::Steer() {
  if (slot_ < 0 || halted() || !crowd().hasPath(slot_)) {
    return;
  }
  const float stop = std::max(stoppingDistance_, kArrivalTolerance);
  const float a = settings_.acceleration * kBrakingShare;
  const float braking = a > 0.0f ? settings_.speed * settings_.speed / (2.0f * a) : 0.0f;
  const float reach = 2.0f * settings_.radius;
  const float left = crowd().DistanceToTargetWithin(slot_, stop + std::max(braking, reach));
  if (left <= stop) {
    // Arrived: the crowd lets go of the path (a standing agent then costs it little) and the
    // agent keeps the end it reached.
    arrived_ = true;
    reached_ = crowd().target(slot_);
    crowd().ResetMove(slot_);
    Apply(CrowdMotion{});
    return;
  }
  CrowdMotion motion{settings_.speed, crowd().neighbourCount(slot_) > 0};
  if (std::isfinite(left)) {
    motion.maxSpeed = std::min(settings_.speed, std::sqrt(2.0f * a * (left - stop)));
    motion.avoid = motion.avoid && left > stop + reach;
  }
  Apply(motion);
}

void NavMeshAgent::TurnTowardsHeading(float deltaTime) {
  glm::vec3 v = crowd().velocity(slot_);
  if (v.x * v.x + v.z * v.z < kTurnSpeedSquared) {
    return;
  }
  glm::vec3 facing = transform()->forward();
  float current = std::atan2(facing.x, facing.z);
  float wanted = std::atan2(v.x, v.z);
  float turn = std::remainder(wanted - current, glm::two_pi<float>());
  float most = glm::radians(angularSpeed_) * deltaTime;
  float yaw = current + std::clamp(turn, -most, most);
  transform()->SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace engine::nav

/*
 * Wraps a DetourCrowd whose agents are addressed by slot. Points coming in are raised to Detour's
 * surface, and positions and targets going out are lowered to the ground again. Add hands out a
 * slot that the other calls accept until Remove; they do not check it, so -1 must never be passed
 * on. Configure, RequestMove and ResetMove set what the next Update acts on, and the getters read
 * the agent's state directly from Detour.
 */
#include "engine/nav/crowd.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"

namespace engine::nav {
namespace {

constexpr char kTag[] = "[NavMeshAgent]";
// Limits how many corners RemainingDistance adds up; whatever lies beyond them is taken as a
// straight line.
constexpr int kMaxRemainingCorners = 32;
// Sizes the crowd's neighbour grid (cells of three times this): coarse cells mean fewer of
// them to visit for each neighbour search.
constexpr float kGridRadius = 1.0f;
// No straightening by sight (DT_CROWD_OPTIMIZE_VIS): it casts a ray along every walking
// agent's path each step, about a tenth of the crowd's work, and the park's walks come out the
// same to the last bit without it; the paths' corners are already taut.
constexpr unsigned char kSteeringFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;

glm::vec3 Vec(const float* v) {
  return {v[0], v[1], v[2]};
}

// settings.speed is not read here: the top speed comes from motion alone, so a default CrowdMotion
// keeps an agent standing.
dtCrowdAgentParams Params(const CrowdAgentSettings& settings, CrowdMotion motion) {
  dtCrowdAgentParams params{};
  params.radius = settings.radius;
  params.height = settings.height;
  params.maxAcceleration = settings.acceleration;
  params.maxSpeed = motion.maxSpeed;
  // Neighbours within six radii are steered round: plenty at walking pace, and it keeps the
  // neighbour searches small.
  params.collisionQueryRange = settings.radius * 6.0f;
  params.separationWeight = 0.0f;
  params.updateFlags = kSteeringFlags | (motion.avoid ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
  params.obstacleAvoidanceType = 0;
  params.queryFilterType = 0;
  return params;
}

// Sampling sparse enough for a park full of figures, dense enough to pass each other.
void ConfigureAvoidance(dtCrowd& crowd) {
  // Starts from a copy of Detour's set 0, so the fields not touched here keep their defaults. It
  // is the set Params selects with obstacleAvoidanceType 0, and it is filled by init, which must
  // run first.
  dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
  params.velBias = 0.5f;
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 1;
  crowd.setObstacleAvoidanceParams(0, &params);
}

}  // namespace

Crowd::Crowd(NavMesh& mesh, int capacity)
    : mesh_(mesh), crowd_(dtAllocCrowd(), dtFreeCrowd), capacity_(capacity) {
  if (!crowd_->init(capacity, kGridRadius, &mesh.detourMesh())) {
    Log::Error(kTag, "cannot set up a crowd of {} agents", capacity);
    // With a capacity of 0 full() is true, so Add refuses every agent and the crowd that failed to
    // set up is never stepped.
    capacity_ = 0;
    return;
  }
  ConfigureAvoidance(*crowd_);
}

Crowd::~Crowd() = default;

int Crowd::Add(glm::vec3 point, const CrowdAgentSettings& settings) {
  if (full()) {
    Log::Warning(kTag, "the crowd is full ({} agents)", capacity_);
    return -1;
  }
  std::optional<glm::vec3> onMesh = mesh_.NearestPoint(point);
  if (!onMesh) {
    return -1;
  }
  // NearestPoint answers at ground height, so the point is raised again before Detour sees it.
  glm::vec3 surface = mesh_.ToSurface(*onMesh);
  dtCrowdAgentParams params = Params(settings, CrowdMotion{});
  int slot = crowd_->addAgent(&surface.x, &params);
  if (slot < 0) {
    return -1;
  }
  // Detour can hand out a slot even when it finds no polygon under the agent; the slot is given
  // back so that it is not lost.
  if (crowd_->getAgent(slot)->state == DT_CROWDAGENT_STATE_INVALID) {
    crowd_->removeAgent(slot);
    return -1;
  }
  ++agentCount_;
  return slot;
}

// Call this once per slot from Add: the count drops whatever the slot holds, and full() and Update
// depend on it.
void Crowd::Remove(int slot) {
  crowd_->removeAgent(slot);
  --agentCount_;
}

void Crowd::Configure(int slot, const CrowdAgentSettings& settings, CrowdMotion motion) {
  dtCrowdAgentParams params = Params(settings, motion);
  crowd_->updateAgentParameters(slot, &params);
}

// When no polygon is in the search box, the agent's present move stays as it was. On success the
// path is worked out during later updates, with pathPending true meanwhile.
bool Crowd::RequestMove(int slot, glm::vec3 target) {
  dtPolyRef ref = 0;
  glm::vec3 nearest;
  if (!mesh_.FindNearest(mesh_.ToSurface(target), mesh_.settings().searchExtents, ref, nearest)) {
    return false;
  }
  return crowd_->requestMoveTarget(slot, ref, &nearest.x);
}

void Crowd::ResetMove(int slot) {
  crowd_->resetMoveTarget(slot);
}

void Crowd::Update(float deltaTime) {
  if (deltaTime <= 0.0f || agentCount_ == 0) {
    return;
  }
  crowd_->update(deltaTime, nullptr);
}

glm::vec3 Crowd::position(int slot) const {
  return mesh_.ToGround(Vec(crowd_->getAgent(slot)->npos));
}

glm::vec3 Crowd::velocity(int slot) const {
  return Vec(crowd_->getAgent(slot)->vel);
}

glm::vec3 Crowd::target(int slot) const {
  return mesh_.ToGround(Vec(crowd_->getAgent(slot)->targetPos));
}

bool Crowd::pathPending(int slot) const {
  unsigned char state = crowd_->getAgent(slot)->targetState;
  return state == DT_CROWDAGENT_TARGET_REQUESTING ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// A failed or absent target is false both here and in pathPending.
bool Crowd::hasPath(int slot) const {
  return crowd_->getAgent(slot)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float Crowd::RemainingDistance(int slot) const {
  dtCrowdAgent* agent = crowd_->getEditableAgent(slot);
  float corners[kMaxRemainingCorners * 3];
  unsigned char flags[kMaxRemainingCorners];
  dtPolyRef polys[kMaxRemainingCorners];
  // Asks the corridor for a longer list of corners than the few kept for steering, which makes
  // this the dearer of the two distance queries.
  int count = agent->corridor.findCorners(corners, flags, polys, kMaxRemainingCorners,
                                          &mesh_.query(), &mesh_.filter());
  glm::vec3 from = Vec(agent->npos);
  float distance = 0.0f;
  for (int i = 0; i < count; ++i) {
    glm::vec3 corner = Vec(&corners[i * 3]);
    distance += glm::distance(from, corner);
    from = corner;
  }
  // Without the end flag the corners stop short of the target, so the rest is added as a straight
  // line and the result can be less than the true walk.
  if (count == 0 || !(flags[count - 1] & DT_STRAIGHTPATH_END)) {
    distance += glm::distance(from, Vec(agent->corridor.getTarget()));
  }
  return distance;
}

// Uses the corners stored by the last Update. With none the sum is 0, which reads as being at the
// target, so check hasPath first.
float Crowd::DistanceToTargetWithin(int slot, float limit) const {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  const dtCrowdAgent* agent = crowd_->getAgent(slot);
  glm::vec3 from = Vec(agent->npos);
  float travelled = 0.0f;
  for (int i = 0; i < agent->ncorners; ++i) {
    glm::vec3 corner = Vec(&agent->cornerVerts[i * 3]);
    travelled += glm::distance(from, corner);
    // The sum can only grow, so the walk may stop early: with limit 2 and legs of 1.5 and 1, the
    // second leg makes 2.5 and the answer is infinity.
    if (travelled > limit) {
      return kFar;
    }
    from = corner;
  }
  // The stored corners end before the target while still within the limit, so only the full
  // measurement can decide.
  if (agent->ncorners > 0 && !(agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END)) {
    float remaining = RemainingDistance(slot);
    return remaining <= limit ? remaining : kFar;
  }
  return travelled;
}

int Crowd::neighbourCount(int slot) const {
  return crowd_->getAgent(slot)->nneis;
}

}  // namespace engine::nav

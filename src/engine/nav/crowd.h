#pragma once
// The DetourCrowd of one navigation mesh: every agent on the mesh is steered, kept off the
// others and moved along its path in one Update per frame. Agents are addressed by the slot
// Add returns; points are on the ground, as NavMesh hands them out.
#include <memory>

#include <glm/vec3.hpp>

class dtCrowd;

namespace engine::nav {

class NavMesh;

struct CrowdAgentSettings {
  float radius = 0.4f;
  float height = 1.8f;
  float speed = 3.5f;
  float acceleration = 8.0f;
};

// How an agent moves this frame: the speed it may reach (0 brakes it to a stand) and whether
// it plans round its neighbours.
struct CrowdMotion {
  float maxSpeed = 0.0f;
  bool avoid = false;
  friend bool operator==(const CrowdMotion&, const CrowdMotion&) = default;
};

class Crowd {
 public:
  Crowd(NavMesh& mesh, int capacity);
  ~Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  // Places an agent, standing, on the mesh point nearest to `point`. Returns its slot, or -1
  // when the point is too far from the mesh or the crowd is full (logged).
  int Add(glm::vec3 point, const CrowdAgentSettings& settings);
  void Remove(int slot);
  void Configure(int slot, const CrowdAgentSettings& settings, CrowdMotion motion);

  // Starts a path to the mesh point nearest to `target`; false when there is none.
  bool RequestMove(int slot, glm::vec3 target);
  void ResetMove(int slot);

  void Update(float deltaTime);  // one step of every agent

  glm::vec3 position(int slot) const;
  glm::vec3 velocity(int slot) const;
  glm::vec3 target(int slot) const;  // the mesh point the agent is heading for
  bool pathPending(int slot) const;
  bool hasPath(int slot) const;
  // Distance left along the path to the target.
  float RemainingDistance(int slot) const;
  // The same when it is at most `limit`, else infinity; mostly decided from the few corners
  // the crowd steers by, so it is cheap enough to ask every frame.
  float DistanceToTargetWithin(int slot, float limit) const;
  int neighbourCount(int slot) const;
  int agentCount() const { return agentCount_; }
  bool full() const { return agentCount_ >= capacity_; }

 private:
  NavMesh& mesh_;
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
  int capacity_;
  int agentCount_ = 0;
};

}  // namespace engine::nav

#pragma once
// How a navigation mesh is cut from the park's geometry, in metres and degrees. The defaults
// suit figures about 1.8 m tall on a park some 60 m across: a 0.2 m grid gives 300 × 300
// cells, fine enough for 0.4 m agents to pass between benches and slide towers.
#include <glm/vec3.hpp>

namespace engine::nav {

struct NavMeshBuildSettings {
  float agentRadius = 0.4f;     // walls and obstacles are kept this far from agent centres
  float agentHeight = 1.8f;     // less headroom than this is not walkable
  float agentMaxClimb = 0.4f;   // steps up to this height are walked over
  float agentMaxSlope = 45.0f;  // steeper ground is not walkable
  float cellSize = 0.2f;        // horizontal grid size
  float cellHeight = 0.1f;      // vertical grid size
  float minRegionArea = 2.5f;   // walkable islands smaller than this (m²) are dropped
  float mergeRegionArea = 16.0f;
  float maxEdgeLength = 12.0f;
  float maxSimplificationError = 1.3f;  // in cells
  float detailSampleDistance = 1.2f;
  float detailSampleMaxError = 0.1f;
  // How far from a point a nearest-point search looks (half the box's size on each axis).
  glm::vec3 searchExtents{3.0f, 4.0f, 3.0f};
  // Room in each mesh's crowd; agents beyond it are refused with a warning. Every crowd step
  // visits each place, taken or not, so the room is kept near what a park can need: the
  // longest line (29 places, 25 more for each bus), the figures walking out, and a crowd of
  // 150 walking together all fit; the busiest park's hour has at most 30 on it at once.
  int maxCrowdAgents = 256;
};

}  // namespace engine::nav

#pragma once
// What a navigation mesh is built from: walkable ground triangles in world space and the
// footprints struck out of it.
#include <vector>

#include <glm/vec3.hpp>

namespace engine::nav {

struct BoxObstacle {
  std::vector<glm::vec3> corners;  // the footprint, a convex polygon seen from above
  float bottom = 0.0f;
  float top = 0.0f;
};

struct CylinderObstacle {
  glm::vec3 base{0.0f};  // centre of the bottom face
  float radius = 0.0f;
  float height = 0.0f;
};

struct NavMeshSource {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices each, front faces up
  std::vector<BoxObstacle> boxes;
  std::vector<CylinderObstacle> cylinders;
};

}  // namespace engine::nav

#pragma once
// Small park-like grounds for the navigation tests.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"

namespace nav_testing {

// Flat square ground of `size` metres centred on the origin.
inline std::shared_ptr<engine::nav::NavMesh> FlatGround(float size = 30.0f) {
  engine::nav::NavMeshBuilder builder;
  builder.AddGroundRectangle({0, 0, 0}, {size, size});
  return builder.Build();
}

// A 30 m square with a 4 × 8 m box (x by z) standing in the middle.
inline constexpr glm::vec3 kBoxCenter{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kBoxHalf{2.0f, 1.0f, 4.0f};

inline std::shared_ptr<engine::nav::NavMesh> GroundWithBox() {
  engine::nav::NavMeshBuilder builder;
  builder.AddGroundRectangle({0, 0, 0}, {30, 30});
  builder.AddBoxObstacle(kBoxCenter, kBoxHalf);
  return builder.Build();
}

inline bool InsideBox(glm::vec3 p, glm::vec3 center = kBoxCenter, glm::vec3 half = kBoxHalf) {
  return p.x > center.x - half.x && p.x < center.x + half.x && p.z > center.z - half.z &&
         p.z < center.z + half.z;
}

}  // namespace nav_testing

#pragma once
// Cuts a navigation mesh out of the park with Recast: the walkable ground as triangles, the
// things figures must walk round (buildings, pools, slide towers, benches) as boxes and
// cylinders. Obstacles are not rasterised as geometry: their footprints are struck out of the
// ground, so no walkable islands appear on or under them, and the agent radius is kept clear
// around them like any other edge.
//
//   NavMeshBuilder builder;
//   builder.AddGroundRectangle({0, 0, 0}, {60, 60});
//   builder.AddBoxObstacle({0, 1.5f, 10}, {6, 1.5f, 4}, 30.0f);  // the castle, turned 30°
//   builder.AddCylinderObstacle({-8, 0, -5}, 5.0f, 1.0f);         // the round pool
//   std::shared_ptr<NavMesh> mesh = builder.Build();              // null: logged, nothing built
#include <cstdint>
#include <memory>
#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_build_settings.h"
#include "engine/nav/nav_mesh_source.h"

namespace engine::nav {

class NavMeshBuilder {
 public:
  explicit NavMeshBuilder(const NavMeshBuildSettings& settings = {});

  // Walkable ground, placed by `model`. Triangles wind as render meshes do (front faces up);
  // faces turned downwards are taken the other way round, since ground is walked from above.
  void AddGround(std::span<const glm::vec3> positions, std::span<const uint32_t> indices,
                 const glm::mat4& model = glm::mat4(1.0f));
  // A flat rectangle of ground centred on `center`, `size` along x and z.
  void AddGroundRectangle(glm::vec3 center, glm::vec2 size);

  // A box standing on (or floating above) the ground, turned `yawDegrees` about the vertical.
  // Ground below it with less than the agent's height of headroom is taken away too.
  void AddBoxObstacle(glm::vec3 center, glm::vec3 halfExtents, float yawDegrees = 0.0f);
  // An upright cylinder whose base centre is `baseCenter`.
  void AddCylinderObstacle(glm::vec3 baseCenter, float radius, float height);

  std::shared_ptr<NavMesh> Build() const;

  const NavMeshBuildSettings& settings() const { return settings_; }
  const NavMeshSource& source() const { return source_; }

 private:
  NavMeshBuildSettings settings_;
  NavMeshSource source_;
};

}  // namespace engine::nav

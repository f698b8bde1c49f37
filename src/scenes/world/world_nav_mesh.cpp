/*
 * Turns the location's data into walkable ground and obstacles for a navigation mesh builder, then
 * gets the mesh through a cache or builds it directly. It works from the data alone, not from
 * scene objects, so the mesh can be made before the world is. Shapes here have to follow the same
 * data as the visible ones, or customers would walk through things or round nothing.
 */
#include "scenes/world/world_nav_mesh.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_cache.h"
#include "scenes/game_content.h"
#include "scenes/world/prop_builder.h"

namespace scenes {
namespace {

constexpr char kNavMeshCacheFolder[] = "cache/navmesh";
constexpr float kPoolDepth = 0.4f;
constexpr float kPropHeight = 1.0f;

void AddArea(const PatchData& area, engine::nav::NavMeshBuilder& builder) {
  if (area.shape == "disc") {
    constexpr int kSides = 24;
    std::vector<glm::vec3> positions{{area.center.x, 0.0f, area.center.y}};
    std::vector<uint32_t> indices;
    for (int i = 0; i < kSides; ++i) {
      const float angle = glm::radians(360.0f * static_cast<float>(i) / kSides);
      positions.push_back({area.center.x + area.radius * std::sin(angle), 0.0f,
                           area.center.y + area.radius * std::cos(angle)});
      // A fan round vertex 0 with the rim at 1 to 24; the modulo closes it, so the last triangle
      // is 0, 24, 1.
      indices.insert(indices.end(), {0u, 1u + static_cast<uint32_t>(i),
                                     1u + static_cast<uint32_t>((i + 1) % kSides)});
    }
    builder.AddGround(positions, indices);
    return;
  }
  const float yaw = glm::radians(area.rotation);
  // The area's own axes in the ground plane, as x and z: at a rotation of 90 degrees right is (0,
  // -1) and forward is (1, 0).
  const glm::vec2 right{std::cos(yaw), -std::sin(yaw)};
  const glm::vec2 forward{std::sin(yaw), std::cos(yaw)};
  std::vector<glm::vec3> corners;
  for (glm::vec2 corner : {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f), glm::vec2(0.5f, 0.5f),
                           glm::vec2(-0.5f, 0.5f)}) {
    const glm::vec2 p =
        area.center + right * (corner.x * area.size.x) + forward * (corner.y * area.size.y);
    corners.push_back({p.x, 0.0f, p.y});
  }
  // Wound so that both triangles face up, as the disc's do.
  const uint32_t indices[] = {0, 2, 1, 0, 3, 2};
  builder.AddGround(corners, indices);
}

void AddProps(const std::vector<PropData>& props, engine::nav::NavMeshBuilder& builder) {
  for (const PropData& prop : props) {
    const float footprint = PropFootprint(prop.kind) * prop.scale;
    // Kinds without a footprint are left walkable; otherwise a footprint of 0.5 at scale 2 blocks
    // a radius of 1.
    if (footprint > 0.0f) {
      builder.AddCylinderObstacle(prop.position, footprint, kPropHeight);
    }
  }
}

}  // namespace

void AddWorldToNavMesh(const ParkWorldData& world, engine::nav::NavMeshBuilder& builder) {
  for (const PatchData& area : world.ground.areas) {
    AddArea(area, builder);
  }
  const CastleData& castle = world.castle;
  // The box is given by its middle and half extents, hence the lift by half the height.
  builder.AddBoxObstacle(castle.center + glm::vec3(0.0f, castle.size.y * 0.5f, 0.0f),
                         castle.size * 0.5f);
  for (const TowerData& tower : castle.towers) {
    builder.AddCylinderObstacle({tower.center.x, 0.0f, tower.center.y}, tower.radius, tower.height);
  }
  for (const CircleData& circle : world.pool.circles) {
    // Starts below the ground and ends as far above it, from -0.4 to 0.4, so it cuts through the
    // walking surface at 0.
    builder.AddCylinderObstacle({circle.center.x, -kPoolDepth, circle.center.y}, circle.radius,
                                kPoolDepth * 2.0f);
  }
  // Only a pack's tower blocks the way; its slides add no obstacle.
  for (const SlidePackData& pack : world.slidePacks) {
    builder.AddCylinderObstacle({pack.tower.center.x, 0.0f, pack.tower.center.y}, pack.tower.radius,
                                pack.tower.height);
  }
  AddProps(world.decor, builder);
  // Ornament places count as occupied although their objects start hidden, so showing one later
  // needs no new mesh.
  for (const auto& [name, ornament] : world.ornaments) {
    AddProps(ornament.places, builder);
  }
}

std::shared_ptr<engine::nav::NavMesh> BuildWorldNavMesh(const ParkWorldData& world) {
  engine::nav::NavMeshBuilder builder;
  AddWorldToNavMesh(world, builder);
  // Kept in the data folder: the one place every run of the game can write and find again,
  // installed or not; a build folder is neither always there nor writable.
  const std::filesystem::path& data = engine::Application::persistentDataPath();
  std::shared_ptr<engine::nav::NavMesh> mesh =
      data.empty() ? builder.Build()
                   : engine::nav::NavMeshCache(data / kNavMeshCacheFolder, BakedNavMeshFolder())
                         .Get(builder);
  // A failure is only logged; the caller receives the null pointer and has to cope with it.
  if (!mesh) {
    engine::Log::Error("[ParkWorld]", "location {} has no navigation mesh", world.locationNumber);
  }
  return mesh;
}

}  // namespace scenes

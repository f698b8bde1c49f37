#pragma once
// Recast's build, start to end: rasterise the ground, filter what cannot be walked, strike
// out the obstacles, erode by the agent radius, cut regions and polygons, and hand the result
// to Detour. Problems are logged under "[NavMeshBuilder]" and give no mesh.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_build_settings.h"
#include "engine/nav/nav_mesh_source.h"

namespace engine::nav {

// A built mesh as bytes: Detour's tile and how far its surface sits above the source ground.
struct BakedNavMesh {
  std::vector<uint8_t> tile;
  float surfaceOffset = 0.0f;
};

// Null when nothing walkable can be built (logged).
std::optional<BakedNavMesh> BakeNavMesh(const NavMeshSource& source,
                                        const NavMeshBuildSettings& settings);
// Null when Detour does not take the tile.
std::shared_ptr<NavMesh> LoadBakedNavMesh(const BakedNavMesh& baked,
                                          const NavMeshBuildSettings& settings);
std::shared_ptr<NavMesh> BuildNavMesh(const NavMeshSource& source,
                                      const NavMeshBuildSettings& settings);

}  // namespace engine::nav

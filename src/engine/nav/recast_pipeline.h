#pragma once
// Recast's build, start to end: rasterise the ground, filter what cannot be walked, strike
// out the obstacles, erode by the agent radius, cut regions and polygons, and hand the result
// to Detour. Problems are logged under "[NavMeshBuilder]" and give no mesh.
#include <memory>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_build_settings.h"
#include "engine/nav/nav_mesh_source.h"

namespace engine::nav {

std::shared_ptr<NavMesh> BuildNavMesh(const NavMeshSource& source,
                                      const NavMeshBuildSettings& settings);

}  // namespace engine::nav

#pragma once
// The navigation mesh of one location, cut at scene load from its world data: the ground
// areas are walkable; the castle, its towers, the pool (up to the water's edge, so walkers
// use the rim), every slide pack's tower and the props stand in the way. It is baked with
// the game (BakedNavMeshFolder), or else built once for each content that shapes it and kept
// in the data folder's cache/navmesh.
#include <memory>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

// What the mesh is built from (for tests and tools that want to look at it).
void AddWorldToNavMesh(const ParkWorldData& world, engine::nav::NavMeshBuilder& builder);
// Null, and logged, when Recast could not build it.
std::shared_ptr<engine::nav::NavMesh> BuildWorldNavMesh(const ParkWorldData& world);

}  // namespace scenes

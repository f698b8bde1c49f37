#pragma once
// The ground of a location: its walkable areas in the ground colour, and the patches drawn
// on them (lawns, paths, tiles), each flat on its own draw layer so nothing flickers.
#include "engine/core/transform.h"
#include "scenes/world/park_meshes.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

void BuildGround(const GroundData& ground, ParkMeshes& meshes, engine::Transform* parent);
// One flat shape lying on the ground at `height`, on `layer`.
void AddPatch(const PatchData& patch, ParkMeshes& meshes, engine::Transform* parent, float height,
              int layer);

}  // namespace scenes

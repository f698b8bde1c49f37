#pragma once
// The pool: the union of its circles, water shading from the shallow colour at its edge to
// the deep colour in the middle (worked out from the whole union, so overlapping circles
// meet without a seam), a tiled rim round it, and a few glints on the surface.
#include "engine/core/transform.h"
#include "scenes/world/park_meshes.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

inline constexpr float kWaterLevel = 0.03f;

void BuildPool(const PoolData& pool, ParkMeshes& meshes, engine::Transform* parent);

// How far inside the pool's water a ground point lies (negative outside).
float DepthInPool(const PoolData& pool, glm::vec2 point);

}  // namespace scenes

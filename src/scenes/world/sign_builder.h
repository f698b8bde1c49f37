#pragma once
// A sign board of the park: its label at the top and, below it in large figures, the count
// the queue or the lobby writes ("3/10"). The board leans back towards the camera so the
// figures read from above; it stands on two posts, or hangs on a wall.
#include "engine/core/transform.h"
#include "engine/render/components/text3d.h"
#include "scenes/world/park_meshes.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

// The count's text, for the queue or the lobby to write.
engine::render::Text3D* BuildSign(const SignData& sign, ParkMeshes& meshes,
                                  engine::Transform* parent, const char* name);

}  // namespace scenes

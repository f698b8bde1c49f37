#pragma once
// The castle: walls with battlements, corner towers with pointed roofs and flags, the lobby
// door facing the queue, windows, the park's name over the door, the lobby's sign and its
// lamp. The castle object is where the location's spawner, queue and lobby go; it carries a
// collider so a tap on it can open the castle menu.
#include "engine/core/game_object.h"
#include "engine/render/components/light.h"
#include "engine/render/components/text3d.h"
#include "scenes/world/park_meshes.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

struct CastleParts {
  engine::GameObject* castle = nullptr;
  engine::render::Text3D* lobbyCount = nullptr;
  engine::render::Text3D* queueCount = nullptr;
  engine::render::Light* lobbyLight = nullptr;
};

CastleParts BuildCastle(const ParkWorldData& world, ParkMeshes& meshes, engine::Transform* parent);

}  // namespace scenes

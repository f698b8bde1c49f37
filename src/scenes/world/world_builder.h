#pragma once
// Builds one location's whole world from its data, hidden, under `parent`: camera and sun,
// ground, pool, castle with the location's spawner, queue and lobby, slide packs, exit
// indicators, decoration, every ornament's objects, the customer pool with its figure, coin
// and splash templates, and the navigation mesh they walk on. Showing the root brings it
// to life.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "park/core/location_settings.h"
#include "scenes/game_content.h"
#include "scenes/world/park_meshes.h"
#include "scenes/world/park_world.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

ParkWorld* BuildLocationWorld(const ParkWorldData& data, const LocationSettings& settings,
                              const GameContent& content, ParkMeshes& meshes,
                              engine::Transform* parent,
                              std::shared_ptr<engine::nav::NavMesh> navMesh);

}  // namespace scenes

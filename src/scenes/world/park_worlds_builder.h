#pragma once
// The park's worlds in "GameScene": one per location, all built at load under a
// "ParkWorlds" root whose LocationWorlds shows the current location's.
#include "scenes/game_content.h"
#include "scenes/world/location_worlds.h"

namespace scenes {

LocationWorlds* BuildParkWorlds(const GameContent& content);

}  // namespace scenes

#pragma once
#include "scenes/game_content.h"
#include "scenes/world/location_worlds.h"

namespace scenes {

// The park's own panels — ornaments, locations, settings, the rating prompt — on the
// "ParkPanelsCanvas", drawn over the HUD and under the ads, each shown when its event is
// raised; the ornaments' and locations' managers on the park worlds.
void BuildParkPanels(const GameContent& content, LocationWorlds& worlds);

}  // namespace scenes

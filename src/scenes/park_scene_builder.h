#pragma once
#include "scenes/game_content.h"

namespace scenes {

// "GameScene": the long-lived managers first (the event bus before anything that listens),
// then the park: one world per location, the current location's shown.
void BuildParkScene(const GameContent& content);

}  // namespace scenes

#pragma once
#include "scenes/game_content.h"

namespace scenes {

// "GameScene": the long-lived managers first (the event bus before anything that listens),
// then the park.
void BuildParkScene(const GameContent& content);

}  // namespace scenes

#pragma once
// Every scene the game can load, registered in build-index order.
#include <string>

#include "engine/core/scene_manager.h"

namespace scenes {

inline constexpr const char* kStartupScene = "Startup";

void RegisterScenes(engine::SceneManager& manager);

}  // namespace scenes

#pragma once
// Every scene the game can load, registered in build-index order.
#include <memory>

#include "engine/core/scene_manager.h"
#include "scenes/game_content.h"

namespace scenes {

inline constexpr const char* kStartupScene = "Startup";
inline constexpr const char* kParkScene = "GameScene";

void RegisterScenes(engine::SceneManager& manager, std::shared_ptr<const GameContent> content);

}  // namespace scenes

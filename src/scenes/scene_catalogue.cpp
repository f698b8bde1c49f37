#include "scenes/scene_catalogue.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager) {
  manager.Register(kStartupScene, [](engine::Scene&) {});
}

}  // namespace scenes

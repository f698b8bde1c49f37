#include "scenes/startup_scene_builder.h"

#include "engine/core/game_object.h"
#include "park/menus/preloader.h"

namespace scenes {

void BuildStartupScene() {
  engine::GameObject* loadingScreen = engine::GameObject::Create("LoadingScreen");
  engine::GameObject* preloaderObject = engine::GameObject::Create("Preloader");
  preloaderObject->SetActive(false);
  auto* preloader = preloaderObject->AddComponent<Preloader>();
  preloader->loadingScreenPanel = loadingScreen;
  preloaderObject->SetActive(true);
}

}  // namespace scenes

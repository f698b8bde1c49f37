#include "park/menus/preloader.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"

void Preloader::OnEnable() {
  StartLoadingScreen();
  engine::Application::SetQualityLevel(3);
  engine::Application::SetTargetFrameRate(30);
  engine::SceneManager::Current().LoadScene(kParkScene);
}

void Preloader::StartLoadingScreen() {
  if (engine::GameObject* panel = loadingScreenPanel.get()) {
    panel->SetActive(true);
  }
}

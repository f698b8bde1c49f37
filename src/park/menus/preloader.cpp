/*
 * Carries the loading screen from the start-up scene into the park scene. OnEnable shows it and
 * requests the park; Update then counts the frames in which the park is active, moves the bar
 * towards LoadProgress and starts the fade once the bar is full and the minimum time has passed.
 */
#include "park/menus/preloader.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace {

// Shares of the bar: the park scene asked for, then built, then settled.
constexpr float kRequestedShare = 0.15f;
constexpr float kBuiltShare = 0.55f;

}  // namespace

void Preloader::Awake() {
  // Has to precede the LoadScene call in OnEnable, or this object would go away with the start-up
  // scene.
  engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
}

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

void Preloader::Update() {
  // Without this the fade would be restarted on every frame after the bar is full.
  if (stopping_) {
    return;
  }
  if (engine::SceneManager::Current().GetActiveScene().name() == kParkScene) {
    ++parkFrames_;
  }
  shownSeconds_ += engine::Time::unscaledDeltaTime;
  // The bar follows the real progress but rises by at most 1.6 per second, so filling it takes at
  // least 0.625 s even when the park loads instantly.
  barShown_ =
      std::min(LoadProgress(), barShown_ + kBarFillPerSecond * engine::Time::unscaledDeltaTime);
  if (engine::ui::Image* bar = progressBar.get()) {
    bar->SetFillAmount(barShown_);
  }
  if (barShown_ >= 1.0f && shownSeconds_ >= kMinimumSeconds) {
    stopping_ = true;
    StopLoadingScreen();
  }
}

float Preloader::LoadProgress() const {
  if (parkFrames_ == 0) {
    return kRequestedShare;
  }
  const float settled = std::min(1.0f, static_cast<float>(parkFrames_) / kSettleFrames);
  // The settle frames fill the remaining 0.45: one frame gives 0.70, two give 0.85 and three give
  // 1.
  return kBuiltShare + (1.0f - kBuiltShare) * settled;
}

void Preloader::StopLoadingScreen() {
  // Both fades are tagged with this id, so KillById can stop them together.
  const int id = GetInstanceID();
  if (engine::tween::TweenManager* tweens = engine::tween::TweenManager::Current()) {
    tweens->KillById(id);
  }
  engine::ui::Image* picture = loadingImagePanel.get();
  if (picture == nullptr) {
    return;
  }
  picture->SetColor(kFadeColor);
  // What is drawn over the picture (title, bar) fades with it.
  if (auto* group = picture->GetComponent<engine::ui::CanvasGroup>()) {
    group->SetBlocksRaycasts(false);
    group->SetAlpha(1.0f);
    engine::ui::DOFade(group, 0.0f, kFadeSeconds).SetId(id);
  }
  // The callback holds its own reference and checks it again, since the panel may be gone when the
  // fade ends.
  engine::Ref<engine::GameObject> panel = loadingScreenPanel;
  engine::ui::DOFade(picture, 0.0f, kFadeSeconds).SetId(id).OnComplete([panel] {
    if (engine::GameObject* screen = panel.get()) {
      screen->SetActive(false);
    }
  });
}

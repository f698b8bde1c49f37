/*
 * Runs the tap boost through the global time scale. Boost sets the scale, starts the timer and
 * triggers START_BOOST; Update counts the timer down, restores the scale and triggers STOP_BOOST.
 */
#include "park/sim/speed_controller.h"

#include "engine/core/time.h"
#include "park/audio/audio_manager.h"
#include "park/audio/vibrations_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/sim/speed_booster_query.h"

void SpeedController::OnEnable() {
  if (boostBtn) {
    boostBtn->onClick.AddListener([this] { Boost(); });
  }
}

void SpeedController::OnDisable() {
  if (boostBtn) {
    boostBtn->onClick.RemoveAllListeners();
  }
}

void SpeedController::Boost() {
  boosted = true;
  boostTimer = kBoostSeconds;
  engine::Time::timeScale = TapTimeScale();
  if (AudioManager::Instance && tapToSpeedUpSfx) {
    AudioManager::Instance->PlaySfx(tapToSpeedUpSfx);
  }
  EventManager::TriggerEvent(EventKind::START_BOOST);
  if (VibrationsManager::Instance) {
    VibrationsManager::Instance->VibrateMedium();
  }
}

float SpeedController::TapTimeScale() {
  if (SpeedBoosterQuery::IsActive()) {
    return kBoosterTapScale;
  }
  GameManager* game = GameManager::Instance;
  // Without a game manager, level 1 applies. Level 19 still gives 1.75 and level 20 gives 1.4.
  int level = game ? game->CurrentLocation().slidingPeriodLevel : 1;
  return level < kFastParkLevel ? kTapScale : kFastParkTapScale;
}

void SpeedController::Update() {
  if (!boosted) {
    return;
  }
  // This is scaled time, so at 1.75 the 3 seconds pass in about 1.7 real ones.
  boostTimer -= engine::Time::deltaTime;
  if (boostTimer <= 0.0f) {
    boosted = false;
    boostTimer = 0.0f;
    // The booster is asked again here because it may have started or ended during the boost.
    engine::Time::timeScale = SpeedBoosterQuery::IsActive() ? kBoosterScale : 1.0f;
    EventManager::TriggerEvent(EventKind::STOP_BOOST);
  }
}

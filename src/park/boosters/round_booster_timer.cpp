/*
 * Two phases alternate through isTimerActivated: while it is set, Update adds unscaled frame time
 * to currTimer; once ShowBooster clears it, Update does nothing and only the delayed retries go
 * on, until StartTimer sets it again.
 */
#include "park/boosters/round_booster_timer.h"

#include "engine/core/time.h"
#include "park/ads/advertisement_manager.h"
#include "park/boosters/round_booster_manager.h"
#include "park/core/game_manager.h"

namespace General::RoundBooster {

void RoundBoosterTimer::Start() {
  StartTimer();
}

void RoundBoosterTimer::StartTimer() {
  currTimer = 0.0f;
  isTimerActivated = true;
}

void RoundBoosterTimer::Update() {
  if (!isTimerActivated) {
    return;
  }
  if (frequency > currTimer) {
    currTimer += engine::Time::unscaledDeltaTime;
  } else {
    ShowBooster();
  }
}

void RoundBoosterTimer::ShowBooster() {
  // Cleared before the checks, so Update does not call ShowBooster again on the next frame while a
  // retry is pending.
  isTimerActivated = false;
  const bool adReady =
      AdvertisementManager::Instance && AdvertisementManager::Instance->IsVideoAvailable();
  if (adReady && GameManager::CurrentPlayLv() > kOfferAboveLevel && RoundBoosterManager::Instance) {
    RoundBoosterManager::Instance->ShowBooster();
  } else {
    Invoke("ShowBooster", kRetrySeconds, [this] { ShowBooster(); });
  }
}

}  // namespace General::RoundBooster

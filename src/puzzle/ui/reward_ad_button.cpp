/*
 * Alternates between waiting and offering a video. While _FullScreenAdPlaying is true, FixedUpdate
 * adds up the waiting time, and it shows emptyRootObj when the conditions are met. A click
 * requests the video; its reward callback pays the coins through OnRewardAdGranted, then resets
 * the timer and the flag, which starts the next wait.
 */
#include "puzzle/ui/reward_ad_button.h"

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "park/ads/advertisement_manager.h"
#include "puzzle/framework/popup/popup_manager.h"
#include "puzzle/game/game_controller.h"

namespace Lexigrid {

void RewardAdButton::Awake() {
  if (auto* button = GetComponentInChildren<engine::ui::Button>(true)) {
    engine::Ref<RewardAdButton> self(this);
    // The id is kept so that OnDestroy can remove this one listener and leave any others on the
    // button alone.
    clickListener = button->onClick.AddListener([self] {
      if (self) {
        self->OnClick();
      }
    });
  }
}

void RewardAdButton::OnDestroy() {
  if (auto* button = GetComponentInChildren<engine::ui::Button>(true)) {
    button->onClick.RemoveListener(clickListener);
  }
}

void RewardAdButton::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(emptyRootObj);
}

void RewardAdButton::OnClick() {
  if (AdvertisementManager::Instance == nullptr) {
    return;
  }
  engine::Ref<RewardAdButton> self(this);
  AdvertisementManager::Instance->ShowRewardedAds(
      [self] {
        // The video ends some time after the click, so the button is checked again before it is
        // used.
        if (self) {
          self->OnRewardAdGranted();
          self->_FullScreenAdCoolTime = 0.0f;
          self->_FullScreenAdPlaying = true;
        }
      },
      nullptr);
}

void RewardAdButton::OnRewardAdGranted() {
  GameController* controller = GameController::Instance();
  if (controller == nullptr) {
    return;
  }
  // The balance is read on both sides of the payment because the popup counts from one value to
  // the other.
  const int before = controller->Coins();
  controller->GiveCoins(coinsToReward, false);
  const int after = controller->Coins();
  if (quillon::PopupManager::Exists()) {
    quillon::PopupManager::Instance()->Show("reward_ad_granted", {coinsToReward, before, after});
  }
  OnRewardAdClosed();
}

void RewardAdButton::OnRewardAdLoaded() {
  if (emptyRootObj) {
    emptyRootObj->SetActive(true);
  }
}

void RewardAdButton::OnRewardAdClosed() {
  if (emptyRootObj) {
    emptyRootObj->SetActive(false);
  }
}

void RewardAdButton::FixedUpdate() {
  if (!_FullScreenAdPlaying) {
    return;
  }
  _FullScreenAdCoolTime += engine::Time::fixedDeltaTime;
  const GameController* controller = GameController::Instance();
  // The timer is not reset when another condition fails. Once past 60 seconds, the test repeats at
  // each fixed step until a video is available and level 11 is completed.
  if (_FullScreenAdCoolTime > kCoolDownSeconds && AdvertisementManager::Instance != nullptr &&
      AdvertisementManager::Instance->IsVideoAvailable() && controller != nullptr &&
      controller->LastCompletedLevelNumber() >= kLevelsBeforeShown) {
    // Ends the counting, so the button is shown once per wait.
    _FullScreenAdPlaying = false;
    OnRewardAdLoaded();
  }
}

}  // namespace Lexigrid

/*
 * Turns a level-up event into a panel with a fixed reward, then pays that reward by one of two
 * routes. ShowLevelUp stores the level and the amount; Collect pays the amount at once, while
 * Collect3x only asks for an ad and RewardTrippled pays when the ad's event comes back. Both
 * routes read the stored fields, so ShowLevelUp has to run before them.
 */
#include "park/menus/level_up.h"

#include <algorithm>
#include <string>

#include "park/ads/advertisement_manager.h"
#include "park/analytics/analytics_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/core/nice_currency_format.h"
#include "park/menus/menu_sound.h"
#include "park/menus/panel_popup.h"

void LevelUp::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(lvlUpPanel, collectBtn, x3CollectBtn, lvlTxt, lvlUprewardTxt);
}

void LevelUp::OnEnable() {
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::OPEN_LEVEL_UP, [this] { ShowLevelUp(); }));
  KeepWhileEnabled(EventManager::StartListening(EventKind::LEVEL_UP_REWARD_TRIPLED,
                                                [this] { RewardTrippled(); }));
  if (collectBtn) {
    collectBtn->onClick.AddListener([this] { Collect(); });
  }
  if (x3CollectBtn) {
    x3CollectBtn->onClick.AddListener([this] { Collect3x(); });
  }
}

void LevelUp::OnDisable() {
  for (engine::ui::Button* button : {collectBtn.get(), x3CollectBtn.get()}) {
    if (button != nullptr) {
      button->onClick.RemoveAllListeners();
    }
  }
}

// Without a game manager or a matching row the profit stays 0 and the minimum of 2000 is returned.
// Level 130 reads row 120; a row profit of 1500 gives 2000 at multiplier 1 and 4500 at multiplier
// 3.
uint64_t LevelUp::RewardFor(int32_t playerLevel, int32_t multiplier) {
  uint64_t profit = 0;
  if (GameManager::Instance) {
    const int32_t tableLevel = std::min(playerLevel, kTopTableLevel);
    for (const LevelParameters& row : GameManager::Instance->GetGlobalSettings().levels) {
      if (row.level == tableLevel) {
        profit = row.upgradeProfit;
        break;
      }
    }
  }
  // Raising the multiplier to at least 1 comes before the unsigned cast, as a negative value would
  // wrap to a huge factor.
  const uint64_t product = profit * static_cast<uint64_t>(std::max(multiplier, 1));
  // Carried through single precision as the reward always was: large rewards round.
  return static_cast<uint64_t>(std::max(static_cast<float>(product), kMinimumReward));
}

void LevelUp::ShowLevelUp() {
  if (GameManager::Instance == nullptr) {
    return;
  }
  PanelPopup::Show(lvlUpPanel.get());
  // Both values are kept from this moment, so the sum paid later equals the sum shown even if the
  // player's level moves on meanwhile.
  lv = GameManager::CurrentPlayLv();
  reward = RewardFor(lv, GameManager::Instance->GetCurrentLocationSettings().multiplier);
  if (lvlUprewardTxt) {
    lvlUprewardTxt->SetText(NiceCurrencyFormat::GetValue(reward));
  }
  if (lvlTxt) {
    lvlTxt->SetText("Level " + std::to_string(lv));
  }
  PlayMenuSound(openPanelSfx);
}

// The coins go to the location that is current when paying, and the splash event is raised even
// when there is no game manager to credit.
void LevelUp::Pay(uint64_t amount) {
  PanelPopup::Hide(lvlUpPanel.get());
  if (GameManager::Instance) {
    GameManager::Instance->AddSoftCurrency(amount, GameManager::Instance->currentLocationNumber());
  }
  EventManager::TriggerEvent(EventKind::SHOW_COIN_SPLASH);
}

void LevelUp::Collect() {
  Pay(reward);
  PlayMenuSound(rewardSfx);
  if (AnalyticsManager::Instance) {
    AnalyticsManager::Instance->OnSendOfferEvent(lv);
  }
  // Asks for the level afresh instead of using lv, which holds the level the panel was opened for.
  if (GameManager::CurrentPlayLv() > kInterstitialAboveLevel && AdvertisementManager::Instance) {
    AdvertisementManager::Instance->ShowHighInterstitialAd();
  }
}

// Nothing is paid or hidden here: the panel stays up until LEVEL_UP_REWARD_TRIPLED arrives, so an
// ad that brings no event leaves the plain collect available.
void LevelUp::Collect3x() {
  PlayMenuSound(buttonClickSfx);
  if (AdvertisementManager::Instance) {
    AdvertisementManager::Instance->ShowRewardedAdToTrippleLevelUp();
  }
}

void LevelUp::RewardTrippled() {
  Pay(3 * reward);
  if (AnalyticsManager::Instance) {
    AnalyticsManager::Instance->OnSendOfferEvent(lv);
    AnalyticsManager::Instance->SendEvent("playerLevelUpMultiplier_video");
  }
  PlayMenuSound(rewardSfx);
}

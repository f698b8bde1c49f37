/*
 * Turns price, purse, level and ad readiness into a button state, shows it, and carries out the
 * press. Apply gathers the live values and passes them to Evaluate; Press does not evaluate again
 * but goes by whether the badge is showing, so a press follows what the last Apply left on screen.
 */
#include "park/menus/upgrade_offer.h"

#include "park/ads/advertisement_manager.h"
#include "park/core/game_manager.h"

UpgradeOffer UpgradeOffer::Evaluate(uint64_t price, uint64_t coins, int32_t level, int32_t cap,
                                    int32_t playerLevel, bool adAvailable) {
  const bool belowCap = level < cap;
  // Paying comes before the ad: at price 500, level 3 of 10 and player level 12 with an ad ready,
  // 500 coins give {true, false} and 400 give {true, true}.
  if (price <= coins && belowCap) {
    return {true, false};
  }
  if (playerLevel >= kAdOfferPlayerLevel && belowCap && adAvailable) {
    return {true, true};
  }
  return {false, false};
}

void UpgradeOffer::Apply(uint64_t price, int32_t level, int32_t cap, engine::ui::Button* button,
                         engine::GameObject* badge) {
  if (GameManager::Instance == nullptr) {
    return;
  }
  const bool ad =
      AdvertisementManager::Instance && AdvertisementManager::Instance->IsVideoAvailable();
  const UpgradeOffer offer = Evaluate(price, GameManager::Instance->softCurrency(), level, cap,
                                      GameManager::CurrentPlayLv(), ad);
  if (button != nullptr) {
    button->SetInteractable(offer.interactable);
  }
  if (badge != nullptr) {
    badge->SetActive(offer.badge);
  }
}

void UpgradeOffer::Press(const engine::GameObject* badge, Upgrade upgrade) {
  // The purchase is looked up again when the ad pays: the manager may have gone by then.
  const auto run = [upgrade](bool bIgnorePrice) {
    if (GameManager::Instance) {
      (GameManager::Instance->*upgrade)(bIgnorePrice);
    }
  };
  if (badge != nullptr && badge->activeInHierarchy()) {
    if (AdvertisementManager::Instance) {
      AdvertisementManager::Instance->ShowRewardedAds([run] { run(true); }, nullptr);
    }
    return;
  }
  run(false);
}

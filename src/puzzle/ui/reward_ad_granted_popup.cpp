/*
 * Displays a reward and animates it: OnShowing unpacks the input into fields, and OnHiding later
 * passes the two balances to the coin controller. RewardAdButton has already paid the coins before
 * it opens the popup.
 */
#include "puzzle/ui/reward_ad_granted_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "park/ads/advertisement_manager.h"
#include "puzzle/game/coin_controller.h"

namespace Lexigrid {
namespace {

int IntAt(const quillon::Popup::PopupData& data, size_t index) {
  // A missing entry, or one holding another type than int, reads as 0, because this form of
  // any_cast returns null instead of throwing.
  const int* value = index < data.size() ? std::any_cast<int>(&data[index]) : nullptr;
  return value != nullptr ? *value : 0;
}

}  // namespace

void RewardAdGrantedPopup::OnShowing(const PopupData& inData) {
  coinsRewarded = IntAt(inData, 0);
  animateFromCoins = IntAt(inData, 1);
  animateToCoins = IntAt(inData, 2);
  if (coinsRewardedText) {
    coinsRewardedText->SetText("x " + std::to_string(coinsRewarded));
  }
  if (coinMarker) {
    // OnHiding switches the marker off, so it has to be switched on again for the next showing.
    coinMarker->gameObject()->SetActive(true);
  }
  if (AdvertisementManager::Instance != nullptr) {
    AdvertisementManager::Instance->ShowMRecAds();
  }
}

void RewardAdGrantedPopup::OnClaimButtonClicked() {
  Hide(false);
}

void RewardAdGrantedPopup::OnHiding() {
  Popup::OnHiding();
  if (coinMarker && CoinController::Exists()) {
    // The same marker is listed five times, which makes it the source of all five coins.
    std::vector<engine::ui::RectTransform*> sources(kCoinsFlown, coinMarker.get());
    CoinController::Instance()->AnimateCoins(animateFromCoins, animateToCoins, sources);
    coinMarker->gameObject()->SetActive(false);
  }
}

void RewardAdGrantedPopup::VisitReferences(engine::ReferenceVisitor& visit) {
  Popup::VisitReferences(visit);
  visit(coinsRewardedText, coinMarker);
}

}  // namespace Lexigrid

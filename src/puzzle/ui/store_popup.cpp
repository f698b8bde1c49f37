/*
 * Trades watched videos for coins. OnPurchaseProduct starts a video and its reward callback either
 * pays offer 0 directly or passes the offer to OnOfferVideoWatched, which keeps the count in the
 * preferences. Offers count from 1 there, while texts, nums and coins are indexed from 0, so offer
 * 1 uses row 0.
 */
#include "puzzle/ui/store_popup.h"

#include <fmt/format.h>

#include "engine/core/prefs.h"
#include "engine/core/reference_visitor.h"
#include "park/ads/advertisement_manager.h"
#include "puzzle/game/game_controller.h"

namespace Lexigrid {

void StorePopup::OnShowing(const PopupData& /*inData*/) {
  for (size_t i = 0; i < texts.size() && i < nums.size(); ++i) {
    ShowCount(static_cast<int>(i) + 1, engine::Prefs::GetInt(CountKey(static_cast<int>(i) + 1), 0));
  }
  if (AdvertisementManager::Instance != nullptr) {
    AdvertisementManager::Instance->ShowMRecAds();
  }
}

void StorePopup::OnHiding() {
  Popup::OnHiding();
  if (AdvertisementManager::Instance != nullptr) {
    AdvertisementManager::Instance->HideMRecAds();
  }
}

void StorePopup::ShowCount(int offer, int count) {
  // An offer of 0 would wrap round to a huge index and fail the range test.
  const size_t label = static_cast<size_t>(offer - 1);
  if (label < texts.size() && label < nums.size() && texts[label]) {
    texts[label]->SetText(fmt::format("{0}/{1}", count, nums[label]));
  }
}

void StorePopup::OnPurchaseProduct(int index) {
  // The upper limit is inclusive because offer 0 has no row: five rows allow 0 to 5.
  if (AdvertisementManager::Instance == nullptr || index < 0 ||
      index > static_cast<int>(nums.size())) {
    return;
  }
  engine::Ref<StorePopup> self(this);
  AdvertisementManager::Instance->ShowRewardedAds(
      [self, index] {
        if (!self) {
          return;
        }
        if (index == 0) {
          if (GameController::Exists()) {
            GameController::Instance()->OnUpdateCoins(kSingleVideoCoins);
          }
          return;
        }
        self->OnOfferVideoWatched(index);
      },
      nullptr);
}

void StorePopup::OnOfferVideoWatched(int offer) {
  const size_t row = static_cast<size_t>(offer - 1);
  if (row >= nums.size() || row >= coins.size()) {
    return;
  }
  int count = engine::Prefs::GetInt(CountKey(offer), 0) + 1;
  // Offer 1 needs 2 videos: the first stores 1 and shows "1/2"; the second reaches 2, so the count
  // returns to 0, 720 coins are paid and the label reads "0/2".
  if (count < nums[row]) {
    engine::Prefs::SetInt(CountKey(offer), count);
  } else {
    engine::Prefs::SetInt(CountKey(offer), 0);
    if (GameController::Exists()) {
      GameController::Instance()->OnUpdateCoins(coins[row]);
    }
    count = 0;
  }
  ShowCount(offer, count);
}

void StorePopup::VisitReferences(engine::ReferenceVisitor& visit) {
  Popup::VisitReferences(visit);
  visit(texts);
}

}  // namespace Lexigrid

#pragma once
// The coin store: six offers paid for by watching rewarded videos. Offer 0 pays 240 coins
// for one video; offers 1 … 5 pay 720, 1340, 2940, 6240 and 13440 coins once 2, 3, 5, 10 and
// 20 videos have been watched towards them. The counts are kept in the preferences under
// "VIDEO_MONEY_INDEX1" … "VIDEO_MONEY_INDEX5", and each offer's label reads "watched/needed".
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "puzzle/framework/popup/popup.h"

namespace Lexigrid {

class StorePopup : public quillon::Popup {
 public:
  static constexpr const char* kVideoMoneyKey = "VIDEO_MONEY_INDEX";
  static constexpr int kSingleVideoCoins = 240;

  // --- Fields the scene sets ---
  std::vector<engine::Ref<engine::ui::Text>> texts;
  std::vector<int> nums{2, 3, 5, 10, 20};
  std::vector<int> coins{720, 1340, 2940, 6240, 13440};

  void OnShowing(const PopupData& inData) override;
  void OnHiding() override;
  void OnPurchaseProduct(int index);
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // The preference key of offer `offer` (1 … 5).
  static std::string CountKey(int offer) { return kVideoMoneyKey + std::to_string(offer); }

 private:
  void OnOfferVideoWatched(int offer);
  void ShowCount(int offer, int count);
};

}  // namespace Lexigrid

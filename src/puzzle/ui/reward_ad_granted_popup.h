#pragma once
// "reward_ad_granted": the coins a rewarded video paid ("x 20"); closing it flies five coins
// from its coin marker into the counter, counting from the balance before to the one after.
// Input: [coins rewarded, balance before, balance after].
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "puzzle/framework/popup/popup.h"

namespace Lexigrid {

class RewardAdGrantedPopup : public quillon::Popup {
 public:
  static constexpr int kCoinsFlown = 5;

  // --- Fields the scene sets ---
  engine::Ref<engine::ui::Text> coinsRewardedText;
  engine::Ref<engine::ui::RectTransform> coinMarker;

  // --- Runtime state ---
  int coinsRewarded = 0;
  int animateFromCoins = 0;
  int animateToCoins = 0;

  void OnShowing(const PopupData& inData) override;
  void OnHiding() override;
  void OnClaimButtonClicked();
  void VisitReferences(engine::ReferenceVisitor& visit) override;
};

}  // namespace Lexigrid

#pragma once
// The offline-income panel: at the park's start, when GameManager worked out a positive
// base amount for the time away (capped at two hours), it shows that amount × the
// location's multiplier, three times it, and the time away as "0D:3H:25M". Collecting pays
// the amount; the x3 button pays three times after a rewarded ad (PASSIVE_INCOME_TRIPLED).
//
// Set in the scene: the fields below.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class PassiveIncome : public engine::Component {
 public:
  PassiveIncome() = default;
  PassiveIncome(const PassiveIncome&) = default;

  engine::Ref<engine::GameObject> passiveIncomePanel;
  engine::Ref<engine::ui::Button> closeBtn, collectBtn, x3CollectBtn;
  engine::Ref<engine::ui::Text> passiveIncomeTxt, x3PassiveIncomeTxt, timePassedTxt;
  std::shared_ptr<const engine::audio::AudioClip> buttonClickSfx, openPanelSfx, rewardSfx;
  int32_t passiveIncome = 0;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void ShowPassiveIncome();
  void Collect();
  void CollectX3();
  void RewardTrippled();

  // The time away as days, hours and minutes of the span: "0D:5H:0M".
  static std::string TimeAway(std::chrono::duration<double> span);

 private:
  void Pay(int32_t amount);
};

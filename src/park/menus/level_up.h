#pragma once
// The level-up panel, opened from the top bar's level-up button: it shows "Level N" and the
// level's reward — the level table's upgradeProfit for min(level, 120) × the location's
// multiplier (at least 1), never below 2000 — and pays it once, or three times after a
// rewarded ad (the ad manager's LEVEL_UP_REWARD_TRIPLED). From player level 4 on a plain
// collect is followed by an interstitial.
//
// Set in the scene: the fields below.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class LevelUp : public engine::Component {
 public:
  static constexpr int32_t kTopTableLevel = 120;
  static constexpr float kMinimumReward = 2000.0f;
  // Collecting above this player level is followed by a high-priority interstitial.
  static constexpr int32_t kInterstitialAboveLevel = 3;

  LevelUp() = default;
  LevelUp(const LevelUp&) = default;

  engine::Ref<engine::GameObject> lvlUpPanel;
  engine::Ref<engine::ui::Button> collectBtn, x3CollectBtn;
  engine::Ref<engine::ui::Text> lvlTxt, lvlUprewardTxt;
  std::shared_ptr<const engine::audio::AudioClip> openPanelSfx, buttonClickSfx, rewardSfx;
  uint64_t reward = 0;
  int32_t lv = 0;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowLevelUp();
  void Collect();
  void Collect3x();
  void RewardTrippled();

  // The reward of player level `playerLevel` in a location of `multiplier`.
  static uint64_t RewardFor(int32_t playerLevel, int32_t multiplier);

 private:
  void Pay(uint64_t amount);
};

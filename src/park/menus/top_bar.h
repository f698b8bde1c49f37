#pragma once
// The strip at the top of the park screen: the current location's coins (counting up on a
// gain, changing at once on a spend or a location switch), "Level N", the experience bar,
// the settings button, and a level-up button that appears with a level-up and opens the
// level-up panel.
//
// The bar divides the experience by what AddProgress needs to leave the level
// (GameManager::GetAppliedLevelUpExpNeed): past the experience table GetLevelUpExpNeed
// reports 1000 while levelling needs the table's last entry, which would overfill the bar.
//
// Set in the scene: the fields below.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "park/core/global_settings.h"

class TopBar : public engine::Component {
 public:
  static constexpr float kCoinCountSeconds = 0.35f;
  // The level-up button breathes while it waits to be pressed.
  static constexpr float kPulseScale = 1.08f;
  static constexpr float kPulseSeconds = 0.5f;

  TopBar() = default;
  TopBar(const TopBar&) = default;

  engine::Ref<engine::ui::Image> progressBar;
  engine::Ref<engine::ui::Text> coinsTxt;
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::ui::Button> settingsBtn;
  engine::Ref<engine::ui::Button> lvlUpBtn;
  GlobalSettings settings;
  uint64_t lastRenderedAmount = 0;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void LocationSwitched();
  void RenderLevel();
  void RenderProgressBar();
  void RenderCoins();
  void Settings();
  void LevelUp();
  void LevelUpButtonPressed();

 private:
  engine::tween::Sequence counting_;
  engine::tween::TweenHandle pulse_;
};

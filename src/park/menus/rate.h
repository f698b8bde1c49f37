#pragma once
// The rating prompt. Five seconds (scaled time) after a new-slide panel closes it offers
// itself, from player level 4 on, at most once per 120 seconds, and never again once the
// player has rated or declined for good ("RatedBefore" = 1 in the preferences). "Later"
// leaves it to a later new-slide panel; "yes" opens the store's page for this application.
#include "engine/core/component.h"
#include "engine/core/reference_visitor.h"
#include "park/menus/menu_wiring.h"

class Rate : public engine::Component {
 public:
  static constexpr const char* kRatedBeforeKey = "RatedBefore";
  static constexpr float kOpenDelaySeconds = 5.0f;
  static constexpr float kReopenAfterSeconds = 120.0f;
  static constexpr int kLevelAbove = 3;

  // Set in the scene.
  engine::Ref<engine::GameObject> ratePanel;
  engine::Ref<engine::ui::Button> laterBtn;
  engine::Ref<engine::ui::Button> neverBtn;
  engine::Ref<engine::ui::Button> yesBtn;
  SfxClip openPanelSfx;
  SfxClip buttonClickSfx;

  // Runtime state.
  bool canOpenPanel = true;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(ratePanel, laterBtn, neverBtn, yesBtn);
  }
  void OnEnable() override;
  void OnDisable() override;

  void NewSlideClose();
  void OpenRate();
  void AllowOpenPanelNextTimeInSeconds();
  void OnClickLater();
  void OnClickNever();
  void OnClickYes();

 private:
  void Answer(const char* analyticsEvent, bool forGood);
  static void RememberAnswered();
};

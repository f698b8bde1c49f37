#pragma once
// The park screen's row of the three main upgrades — ride speed, ticket price, number of
// slides — with the buttons that open the castle menu, the ornaments, the locations and the
// word puzzle. Each upgrade button shows "Level N" and the next level's price (or "MAX"),
// is on when the player can pay, and from player level 10 on offers the next level for a
// rewarded ad when the player cannot (UpgradeOffer). An upgrade bounces a short label up
// over its button. Everything is read from GameManager on the park's events; the component
// keeps no state.
//
// Set in the scene: the buttons, badges and texts below. Child 0 of an upgrade button
// carries its level label, child 1 its price label (the first text in its subtree).
// `levelUpTextTemplate` is an inactive object with a text.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class UpgradeButtons : public engine::Component {
 public:
  // The floating label's bounce: heights over the button in the reference layout's units
  // (1080 × 1920), 0.2 s each.
  static constexpr float kBounceHeights[] = {80.0f, 65.0f, 75.0f, 65.0f};
  static constexpr float kBounceStepSeconds = 0.2f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kLabelLifeSeconds = 1.0f;
  // Upgrades heard this soon after the scene loaded are the start-up refreshes: no label.
  static constexpr double kQuietSeconds = 1.0;

  UpgradeButtons() = default;
  UpgradeButtons(const UpgradeButtons&) = default;

  engine::Ref<engine::ui::Button> upgradeSpeedBtn, upgradeTicketBtn, upgradeSlidesBtn;
  engine::Ref<engine::GameObject> speedAdObject, ticketAdObject, sliderAdObject;
  engine::Ref<engine::ui::Button> castleBtn, upgradeCastleNotificationBtn;
  engine::Ref<engine::ui::Button> ornamentBtn, locationsBtn, slidePuzzleBtn;
  engine::Ref<engine::ui::Text> slidePuzzleLevel;
  engine::Ref<engine::GameObject> levelUpTextTemplate;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void LocationSwitched();
  void UpdateButtonStates();
  void UpdateSpeedPrice();
  void UpdateTicketPrice();
  void UpdateSlidesPrice();
  void UpgradeSpeed();
  void UpgradeTicket();
  void UpgradeSlides();
  void ShowSpeedLevelUp();
  void ShowTicketLevelUp();
  void ShowSlidesLevelUp();
  void SpawnLevelUpText(engine::GameObject* parent);
  void OpenCastleMenu();
  void OpenOrnamentMenu();
  void OpenLocationsMenu();

 private:
  // One track as the buttons see it: its level, its cap (the table's entry count) and the
  // next level's price in the current location.
  struct TrackState {
    int32_t level = 1;
    int32_t cap = 0;
    uint64_t price = 0;
  };
  enum class Track { Speed, Ticket, Slides };

  static TrackState StateOf(Track track);
  void RefreshState(Track track, engine::ui::Button* button, engine::GameObject* badge);
  void RefreshLabels(Track track, engine::ui::Button* button);
  std::vector<engine::ui::Button*> Buttons() const;
};

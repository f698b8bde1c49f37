#pragma once
// One entry of the locations panel. Below its unlocking level it is locked ("Level N", the
// unknown icon, no income); from that level on it shows the location's income per second
// ("210/sec") and switches to the location when pressed, creating the location's progress
// the first time. The current location's entry shows the active icon and cannot be pressed.
#include <optional>
#include "engine/core/component.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include "park/core/location_data.h"
#include "park/core/location_parameters.h"
#include "park/core/location_settings.h"
#include "park/menus/menu_wiring.h"
#include "park/menus/ui_sprite.h"

class LocationsMenuElement : public engine::Component {
 public:
  LocationsMenuElement() = default;
  LocationsMenuElement(const LocationsMenuElement&) = default;

  // Set in the scene.
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::GameObject> buttonlockedPanel;
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::ui::Text> infoTxt;
  engine::Ref<engine::ui::Image> locationIcon;
  UiSprite locationActive;
  UiSprite locationInactive;
  UiSprite locationUnknown;
  int32_t number = 0;

  // Found in the global settings on enabling.
  std::optional<LocationParameters> lp;
  int32_t unlocksAtLevel = 0;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(button, buttonlockedPanel, levelTxt, infoTxt, locationIcon);
  }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void UpdateButtonStatus();
  void UpdateIconStatus();
  void UpdateInfoText();
  void ButtonPressed();

  // Coins per second of a location at the given levels: ticket income times the customers
  // of the first three slides times the location's multiplier, over the whole seconds
  // between waves (none when that is under a second).
  static int64_t IncomePerSecond(const LocationSettings& settings, const LocationData& progress);

 private:
  void Refresh();
  void SetInteractable(bool interactable) const;
};

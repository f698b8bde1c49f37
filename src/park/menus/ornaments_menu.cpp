/*
 * Keeps the panel's entries matched to the current location. Start and each location switch
 * destroy and rebuild the whole list, while purchases, currency changes and level-ups only pass
 * UpdateButtonState on to the existing entries. Opening and closing go through PanelPopup.
 */
#include "park/menus/ornaments_menu.h"

#include "engine/core/instantiate.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/menus/panel_popup.h"

void OrnamentsMenu::OnEnable() {
  for (EventKind refresh : {EventKind::UPGRADE_ORNAMENT, EventKind::PLAYER_SOFT_CURRENCY_UPDATED,
                            EventKind::LEVEL_UP}) {
    KeepWhileEnabled(EventManager::StartListening(refresh, [this] { UpdateButtonStates(); }));
  }
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::OPEN_ORNAMENT_MENU, [this] { OpenPanel(); }));
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::LOCATION_SWITCHED, [this] { LocationSwitched(); }));
  OnClick(closeBtn, [this] { ClosePanel(); });
  OnClick(backPanelBtn, [this] { ClosePanel(); });
}

// The event subscriptions were handed to KeepWhileEnabled, so only the button clicks are taken off
// by hand.
void OrnamentsMenu::OnDisable() {
  RemoveClicks(closeBtn);
  RemoveClicks(backPanelBtn);
}

void OrnamentsMenu::Start() {
  LocationSwitched();
}

void OrnamentsMenu::LocationSwitched() {
  for (const auto& element : ornamentMenuElements) {
    if (element) {
      engine::Destroy(element->gameObject());
    }
  }
  // Emptied before the early return below, so without a GameManager or a template no references to
  // destroyed entries remain.
  ornamentMenuElements.clear();
  OrnamentMenuElement* source = menuElementTemplate.get();
  if (GameManager::Instance == nullptr || source == nullptr) {
    return;
  }
  const LocationSettings& settings = GameManager::Instance->GetCurrentLocationSettings();
  for (const Ornament& ornament : settings.ornaments) {
    OrnamentMenuElement* element = engine::Instantiate(*source, menuScroll.get());
    // Named after its ornament, so each entry can be found by name.
    element->gameObject()->name = ornament.ornamentName;
    // Each entry gets its ornament before it joins the list, so UpdateButtonStates never reaches
    // one that has not been set up.
    element->SetOrnament(ornament, settings);
    ornamentMenuElements.emplace_back(element);
  }
}

void OrnamentsMenu::UpdateButtonStates() {
  for (const auto& element : ornamentMenuElements) {
    if (element) {
      element->UpdateButtonState();
    }
  }
}

void OrnamentsMenu::OpenPanel() {
  PanelPopup::Show(menuPanel.get());
  PlayMenuSfx(openPanelSfx);
}

void OrnamentsMenu::ClosePanel() {
  PanelPopup::Hide(menuPanel.get());
  PlayMenuSfx(buttonClickSfx);
  // Raised once the hide has started, without waiting for the fade to end.
  EventManager::TriggerEvent(EventKind::CLOSE_ORNAMENT_MENU);
}

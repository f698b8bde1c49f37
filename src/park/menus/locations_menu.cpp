/*
 * Shows and hides one panel in answer to events and clicks. The close button, the background
 * button and LOCATION_SWITCHED share ClosePanel, so a switch also plays the click sound.
 */
#include "park/menus/locations_menu.h"

#include "park/core/event_manager.h"
#include "park/menus/panel_popup.h"

void LocationsMenu::OnEnable() {
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::OPEN_LOCATIONS_MENU, [this] { OpenPanel(); }));
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::LOCATION_SWITCHED, [this] { ClosePanel(); }));
  OnClick(closeBtn, [this] { ClosePanel(); });
  OnClick(backgroundCloseBtn, [this] { ClosePanel(); });
}

void LocationsMenu::OnDisable() {
  RemoveClicks(closeBtn);
  RemoveClicks(backgroundCloseBtn);
}

void LocationsMenu::OpenPanel() {
  PanelPopup::Show(panel.get());
  PlayMenuSfx(openPanelSfx);
}

// Does not check whether the panel is open, so CLOSE_LOCATIONS follows every call.
void LocationsMenu::ClosePanel() {
  PanelPopup::Hide(panel.get());
  PlayMenuSfx(buttonClickSfx);
  EventManager::TriggerEvent(EventKind::CLOSE_LOCATIONS);
}

/*
 * Compares each list index with the current location number and activates the one match. Empty
 * entries are skipped but still hold their index, and without a game manager the objects keep the
 * state they had.
 */
#include "park/menus/locations_manager.h"

#include "park/core/event_manager.h"
#include "park/core/game_manager.h"

void LocationsManager::OnEnable() {
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::LOCATION_SWITCHED, [this] { LocationSwitched(); }));
}

void LocationsManager::Start() {
  LocationSwitched();
}

void LocationsManager::LocationSwitched() {
  if (GameManager::Instance == nullptr) {
    return;
  }
  const int32_t current = GameManager::Instance->currentLocationNumber();
  for (size_t i = 0; i < locations.size(); ++i) {
    if (engine::GameObject* location = locations[i].get()) {
      location->SetActive(static_cast<int32_t>(i) == current);
    }
  }
}

/*
 * Switches whole location worlds on and off by their root objects. The same handler serves both
 * enabling and the switch event, so it works from the current location number rather than from
 * what was shown before.
 */
#include "scenes/world/location_worlds.h"

#include "engine/core/log.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"

namespace scenes {

void LocationWorlds::OnEnable() {
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::LOCATION_SWITCHED, [this] { LocationSwitched(); }));
  // The event only reports later switches, so the first world is shown here.
  LocationSwitched();
}

void LocationWorlds::LocationSwitched() {
  const int current =
      GameManager::Instance != nullptr ? GameManager::Instance->currentLocationNumber() : 0;
  // Hide first, so the old world's objects are off (and its camera gone) before the new
  // one's come on.
  ParkWorld* next = nullptr;
  for (const auto& world : worlds) {
    if (!world) {
      continue;
    }
    if (world->locationNumber == current) {
      next = world.get();
    } else {
      world->gameObject()->SetActive(false);
    }
  }
  // By now every world present has been hidden.
  if (next == nullptr) {
    engine::Log::Error("[LocationWorlds]", "no world for location {}", current);
    return;
  }
  next->gameObject()->SetActive(true);
}

ParkWorld* LocationWorlds::shown() const {
  for (const auto& world : worlds) {
    if (world && world->gameObject()->activeSelf()) {
      return world.get();
    }
  }
  return nullptr;
}

}  // namespace scenes

/*
 * Looks up a location's progress record by its number. The result points into the game manager's
 * own list, so changes made through it change the progress itself.
 */
#include "park/sim/location_progress.h"

#include "engine/core/log.h"
#include "park/core/game_manager.h"

LocationData* LocationProgress(const LocationSettings* settings) {
  GameManager* game = GameManager::Instance;
  if (!settings || !game) {
    engine::Log::Warning("[Park]", "no location settings or no game manager yet");
    return nullptr;
  }
  auto& locations = game->progress.locationProgressList;
  int32_t number = settings->locationNumber;
  // With three records, numbers 0 to 2 pass.
  if (number < 0 || number >= static_cast<int32_t>(locations.size())) {
    engine::Log::Warning("[Park]", "location {} has no progress record", number);
    return nullptr;
  }
  return &locations[number];
}

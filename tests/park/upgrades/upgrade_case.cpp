/*
 * Builds the table that lets one set of tests drive every purchase. A row pairs the call that buys
 * with a function returning a reference to the level it raises, so tests can set and read that
 * level without knowing where it is stored. The rest of the row is the expected outcome.
 */
#include "park/upgrades/upgrade_case.h"

namespace {

// The field is a template argument, so each instance is a plain function that fits the row's level
// slot.
template <int32_t LocationData::*Field>
int32_t& LevelOf(LocationData& location) {
  return location.*Field;
}

// The map must exist. Even a read through this function inserts palm at 0 if it is absent.
int32_t& PalmLevel(LocationData& location) {
  return (*location.ornamentLevels)["palm"];
}

}  // namespace

const std::vector<UpgradeCase>& AllUpgrades() {
  // Built on the first call and kept, so references to rows stay valid.
  static const std::vector<UpgradeCase> cases = {
      {"Speed", &GameManager::UpgradeSpeed, LevelOf<&LocationData::slidingPeriodLevel>, 1, 100, 4,
       300, EventKind::UPGRADE_SPEED, "speedButton_LevelUp", true},
      {"Ticket", &GameManager::UpgradeTicket, LevelOf<&LocationData::ticketLevel>, 1, 50, 3, 150,
       EventKind::UPGRADE_TICKET, "profitButton_LevelUp", true},
      {"Slides", &GameManager::UpgradeSlides, LevelOf<&LocationData::slidesLevel>, 1, 500, 3, 1000,
       EventKind::UPGRADE_SLIDES, "slideButton_LevelUp", true},
      // Castle prices: initial + L × increment up to level 9, initial + L × L × increment from 10.
      {"LobbyCapacity", &GameManager::UpgradeLobbyCapacity,
       LevelOf<&LocationData::lobbyCapacityLevel>, 1, 27, 12, 867,
       EventKind::UPGRADE_LOBBY_CAPACITY, "customerSlideCapacity_LevelUp", false},
      {"QueueCapacity", &GameManager::UpgradeQueueCapacity,
       LevelOf<&LocationData::queueCapacityLevel>, 1, 15, 12, 615,
       EventKind::UPGRADE_QUEUE_CAPACITY, "customerWaitingLine_LevelUp", false},
      {"QueueFrequency", &GameManager::UpgradeQueueFrequency,
       LevelOf<&LocationData::customerFrequencyLevel>, 1, 33, 12, 393,
       EventKind::UPGRADE_QUEUE_FREQUENCY, "customerFrequency_LevelUp", false},
      {"Ornament", [](GameManager& game, bool free) { game.UpgradeOrnament("palm", free); },
       PalmLevel, 0, 40, 3, 120, EventKind::UPGRADE_ORNAMENT, "slideButton_LevelUp", false},
  };
  return cases;
}

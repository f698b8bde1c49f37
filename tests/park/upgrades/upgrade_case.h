#pragma once
// One purchase operation described as data, so every upgrade runs through the same checks.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "park/core/event_kind.h"
#include "park/core/game_manager.h"

struct UpgradeCase {
  const char* name;
  std::function<void(GameManager&, bool)> buy;
  std::function<int32_t&(LocationData&)> level;
  int32_t firstLevel;   // a fresh location's level
  uint64_t firstPrice;  // at firstLevel, before the multiplier
  int32_t cap;          // refused from this level on
  uint64_t lastPrice;   // at cap − 1, before the multiplier
  EventKind event;
  const char* analyticsEvent;
  bool mainTrack;  // buzzes and gives experience
};

inline void PrintTo(const UpgradeCase& c, std::ostream* out) {
  *out << c.name;
}

// The seven purchases over the park fixture's tuning.
const std::vector<UpgradeCase>& AllUpgrades();

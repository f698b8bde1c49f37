#pragma once
// One row of the global level table. The same rows serve the player level (level-up reward)
// and every location's level (the points it takes to leave that level).
#include <cstdint>

struct LevelParameters {
  int32_t level = 0;
  uint64_t upgradeProfit = 0;    // base coin reward of the level-up panel at this player level
  uint64_t pointsToLevelUp = 0;  // location points to leave this location level, before multiplier
};

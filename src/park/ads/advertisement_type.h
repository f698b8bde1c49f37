#pragma once
// What the pending rewarded ad is for: which park event (or round-booster call) pays its
// reward once it has been earned.
#include <cstdint>

enum class AdvertisementType : int32_t {
  LevelUp = 0,
  PassiveIncome = 1,
  ProfitDoubled10Mins = 2,
  RoundBooster = 3,
  Drone = 4,
};

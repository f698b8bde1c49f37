/*
 * Joins a hand-kept experience array with two step functions into one map of player-level rows.
 * Build runs inside a function-local static on the first Get, so C++ guarantees a single
 * initialisation even with several threads, and later calls hand back the same read-only map.
 */
#include "park/core/total_level_table.h"

#include <array>

namespace {

// The curve was tuned by hand and is deliberately not monotonic (for example key 27 needs less
// than key 26); keep the values as they stand.
constexpr std::array<int32_t, TotalLevelTable::kEntryCount> kUpgradeExp = {
    8,    15,   30,   36,   48,   55,   65,   77,   84,   95,    // 0-9
    108,  115,  145,  170,  195,  250,  325,  400,  520,  680,   // 10-19
    800,  945,  1050, 1380, 1420, 1460, 1680, 1490, 1520, 1560,  // 20-29
    1610, 1670, 1740, 1820, 1900, 2000, 2200, 2520, 2720, 3060,  // 30-39
    4600, 3600, 3620, 3640, 3680, 3700, 3740, 4790, 6830, 4850,  // 40-49
    4900, 2950, 2970, 3020, 3180, 3130, 3150, 3200, 2280, 2290,  // 50-59
    2350, 2420, 2490, 2510, 2580, 2650, 2680, 2760, 1840, 1920,  // 60-69
    1940, 1970, 2050, 2080, 2170, 2260, 2360, 2390, 2480, 2580,  // 70-79
    2690, 2720, 2830, 2930, 3000, 3080, 3200, 3300, 3350, 3500,  // 80-89
    3600, 3640, 3780, 3900, 4050, 4140, 4280, 4400, 4460, 4620,  // 90-99
    4800, 4820, 4840, 4850, 4860, 4880, 4800, 4800, 4800, 4800,  // 100-109
    4900, 5000, 5100, 5200, 5300, 5400, 5500, 5600, 5700, 5800,  // 110-119
    8800, 88800};                                                // 120-121

constexpr std::array<float, 32> kEarlyBonus = {
    10,  25,  35,  50,  70,  80,  90,  100, 100, 120, 120, 120, 130, 140, 150, 150,   // 0-15
    150, 150, 160, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 270, 280};  // 16-31

// Keys 0 to 31 read the array and later keys fall into steps: 32 gives 200, 41 gives 250, 71 gives
// 400 and 81 or more gives 500. The key indexes the array unchecked, so it must not be negative.
float BonusFor(int32_t key) {
  if (key < static_cast<int32_t>(kEarlyBonus.size())) {
    return kEarlyBonus[key];
  }
  if (key <= 40) {
    return 200;
  }
  if (key <= 50) {
    return 250;
  }
  if (key <= 60) {
    return 300;
  }
  if (key <= 70) {
    return 350;
  }
  if (key <= 80) {
    return 400;
  }
  return 500;
}

// Keys 0 and 1 both give 1, and keys 100 to 121 all give 100, so only the map key tells the rows
// apart.
int32_t LvFor(int32_t key) {
  if (key == 0) {
    return 1;
  }
  return key <= 100 ? key : 100;
}

std::map<int32_t, LevelExpClass> Build() {
  std::map<int32_t, LevelExpClass> table;
  // kEntryCount also sizes kUpgradeExp, which keeps this index in range; raising it without adding
  // values would leave zeros at the end of the curve.
  for (int32_t key = 0; key < TotalLevelTable::kEntryCount; ++key) {
    table.emplace(key, LevelExpClass(LvFor(key), kUpgradeExp[key], BonusFor(key)));
  }
  return table;
}

}  // namespace

const std::map<int32_t, LevelExpClass>& TotalLevelTable::Get() {
  static const std::map<int32_t, LevelExpClass> table = Build();
  return table;
}

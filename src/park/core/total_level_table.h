#pragma once
// The experience curve of the player level: keys 0 to 121, built once on first use.
#include <cstdint>
#include <map>

#include "park/core/level_exp_class.h"

class TotalLevelTable {
 public:
  static constexpr int32_t kEntryCount = 122;

  static const std::map<int32_t, LevelExpClass>& Get();
};

#pragma once
// One owned level of an ornament; level 0 means not bought yet.
#include <cstdint>
#include <string>

struct OrnamentLevelParameters {
  int32_t level = 0;
  uint64_t nextLevelPrice = 0;  // price of buying level + 1, before the location multiplier
  int32_t unlocksAtLevel = 0;   // player level needed to buy this row's level
  std::string description;      // menu text while the ornament stands at this level
};

#pragma once
// Menu data of one park location: the player level from which it can be opened.
#include <cstdint>

struct LocationParameters {
  int32_t number = 0;  // 0 is the first location
  int32_t unlocksAtLevel = 0;
};

#pragma once
// One level of the ride-speed track.
#include <cstdint>

struct SpeedParameters {
  int32_t level = 0;
  uint64_t nextLevelPrice = 0;  // before the location multiplier
  float speedFactor = 0.0f;     // seconds between two slide waves; smaller is faster
};

#pragma once
// A park whose upgrades stand a given share up their tracks: 0 a new player's park, 50
// mid-game, 100 the busiest one.
#include <algorithm>
#include <cstdint>

#include "park/core/location_data.h"
#include "park/core/location_settings.h"

namespace testing_support {

inline int32_t ShareOf(int32_t top, int percent) {
  return std::max(1, top * percent / 100);
}

inline void ClimbUpgradeTracks(LocationData& location, const LocationSettings& s, int percent) {
  location.slidesLevel = ShareOf(s.slidesLevels.back().level, percent);
  location.slidingPeriodLevel = ShareOf(s.speedLevels.back().level, percent);
  location.ticketLevel = ShareOf(s.ticketLevels.back().level, percent);
  location.lobbyCapacityLevel = ShareOf(s.lobbyMaxLevel, percent);
  location.queueCapacityLevel = ShareOf(s.queueMaxLevel, percent);
  location.customerFrequencyLevel = ShareOf(s.customerFrequencyMaxLevel, percent);
}

}  // namespace testing_support

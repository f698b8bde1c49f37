#pragma once
// Closed-form curves of the three castle upgrades: capacity, arrival period and price by level.
// Integer results use 32-bit signed arithmetic that wraps on overflow; the content loader
// rejects tuning that would get there.
#include <cstdint>

#include "park/core/location_settings.h"

class BalanceMath {
 public:
  static int32_t CalculateQueueCapacity(const LocationSettings& s, int32_t level);
  static int32_t CalculateQueueCapacityPrice(const LocationSettings& s, int32_t level);
  static int32_t CalculateLobbyCapacity(const LocationSettings& s, int32_t level);
  static int32_t CalculateLobbyCapacityLevelPrice(const LocationSettings& s, int32_t level);
  // Seconds between two queue arrivals.
  static float CalculateCustomerFrequency(const LocationSettings& s, int32_t level);
  static int32_t CalculateCustomerFrequencyLevelPrice(const LocationSettings& s, int32_t level);
};

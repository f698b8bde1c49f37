#include "park/core/balance_math.h"

namespace {

// Unsigned arithmetic wraps without undefined behaviour; converting back gives the same
// two's-complement result a 32-bit signed overflow would.
int32_t Wrap(uint32_t value) {
  return static_cast<int32_t>(value);
}

int32_t Linear(int32_t initial, int32_t level, int32_t increment) {
  return Wrap(static_cast<uint32_t>(initial) +
              static_cast<uint32_t>(level) * static_cast<uint32_t>(increment));
}

// Prices grow linearly up to level 9 and with the square of the level from 10 on.
int32_t Price(int32_t initial, int32_t level, int32_t increment) {
  const int32_t factor = level >= 10 ? level : 1;
  return Linear(initial, Wrap(static_cast<uint32_t>(level) * static_cast<uint32_t>(factor)),
                increment);
}

}  // namespace

int32_t BalanceMath::CalculateQueueCapacity(const LocationSettings& s, int32_t level) {
  return Linear(s.queueInitialCapacity, level, s.queueCapacityIncrement);
}

int32_t BalanceMath::CalculateQueueCapacityPrice(const LocationSettings& s, int32_t level) {
  return Price(s.queueInitialPrice, level, s.queuePriceIncrement);
}

int32_t BalanceMath::CalculateLobbyCapacity(const LocationSettings& s, int32_t level) {
  return Linear(s.lobbyInitialCapacity, level, s.lobbyCapacityIncrement);
}

int32_t BalanceMath::CalculateLobbyCapacityLevelPrice(const LocationSettings& s, int32_t level) {
  return Price(s.lobbyInitialPrice, level, s.lobbyPriceIncrement);
}

float BalanceMath::CalculateCustomerFrequency(const LocationSettings& s, int32_t level) {
  return s.customerFrequencyInitial - s.customerFrequencyDecrement * static_cast<float>(level);
}

int32_t BalanceMath::CalculateCustomerFrequencyLevelPrice(const LocationSettings& s,
                                                          int32_t level) {
  return Price(s.frequencyInitialPrice, level, s.frequencyPriceIncrement);
}

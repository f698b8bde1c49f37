/*
 * Pins the upgrade prices, capacities and arrival periods that BalanceMath derives from one
 * location's tuning. Castle() supplies small numbers that can be checked by hand, the
 * parameterised suite runs the three price formulas at one level per case, and the other tests
 * cover capacities, the arrival period and 32-bit overflow. The tests share no state, since
 * Castle() builds a new struct on every call.
 */
#include "park/core/balance_math.h"

#include <gtest/gtest.h>

namespace {

// The three starting prices and the increments 7, 11 and 13 all differ, so a formula that reads
// another track's field produces a wrong number here.
LocationSettings Castle() {
  LocationSettings s;
  s.queueInitialCapacity = 5;
  s.queueCapacityIncrement = 2;
  s.queueInitialPrice = 100;
  s.queuePriceIncrement = 7;
  s.lobbyInitialCapacity = 3;
  s.lobbyCapacityIncrement = 4;
  s.lobbyInitialPrice = 200;
  s.lobbyPriceIncrement = 11;
  s.customerFrequencyInitial = 2.5f;
  s.customerFrequencyDecrement = 0.25f;
  s.frequencyInitialPrice = 300;
  s.frequencyPriceIncrement = 13;
  return s;
}

struct PriceCase {
  int32_t level;
  int32_t queue;
  int32_t lobby;
  int32_t frequency;
};

class CastlePrices : public ::testing::TestWithParam<PriceCase> {};

// Linear up to level 9, then level × level × increment.
TEST_P(CastlePrices, FollowTheCurve) {
  const LocationSettings s = Castle();
  const PriceCase& c = GetParam();
  EXPECT_EQ(BalanceMath::CalculateQueueCapacityPrice(s, c.level), c.queue);
  EXPECT_EQ(BalanceMath::CalculateLobbyCapacityLevelPrice(s, c.level), c.lobby);
  EXPECT_EQ(BalanceMath::CalculateCustomerFrequencyLevelPrice(s, c.level), c.frequency);
}

// The queue column shows the break in the curve: level 9 costs 100 + 9 × 7 = 163, while level 10
// costs 100 + 10 × 10 × 7 = 800.
INSTANTIATE_TEST_SUITE_P(AroundLevelTen, CastlePrices,
                         ::testing::Values(PriceCase{0, 100, 200, 300}, PriceCase{1, 107, 211, 313},
                                           PriceCase{9, 163, 299, 417},
                                           PriceCase{10, 800, 1300, 1600},
                                           PriceCase{11, 947, 1531, 1873},
                                           PriceCase{25, 4475, 7075, 8425}));

TEST(BalanceMath, CapacitiesGrowByTheirIncrement) {
  const LocationSettings s = Castle();
  EXPECT_EQ(BalanceMath::CalculateQueueCapacity(s, 0), 5);
  EXPECT_EQ(BalanceMath::CalculateQueueCapacity(s, 1), 7);
  // Capacity has no break at level 10: 5 + 20 × 2 = 45.
  EXPECT_EQ(BalanceMath::CalculateQueueCapacity(s, 20), 45);
  EXPECT_EQ(BalanceMath::CalculateLobbyCapacity(s, 0), 3);
  EXPECT_EQ(BalanceMath::CalculateLobbyCapacity(s, 10), 43);
}

TEST(BalanceMath, ArrivalPeriodShrinksPerLevel) {
  const LocationSettings s = Castle();
  EXPECT_FLOAT_EQ(BalanceMath::CalculateCustomerFrequency(s, 0), 2.5f);
  EXPECT_FLOAT_EQ(BalanceMath::CalculateCustomerFrequency(s, 1), 2.25f);
  EXPECT_FLOAT_EQ(BalanceMath::CalculateCustomerFrequency(s, 6), 1.0f);
  // 2.5 − 12 × 0.25 = −0.5. The result is not clamped at zero, so a positive period depends on the
  // tuning.
  EXPECT_FLOAT_EQ(BalanceMath::CalculateCustomerFrequency(s, 12), -0.5f);
}

// Out-of-range tuning wraps like 32-bit arithmetic instead of being undefined; the content
// loader refuses such tuning before it can be used.
TEST(BalanceMath, OverflowWrapsLikeThirtyTwoBitArithmetic) {
  LocationSettings s = Castle();
  s.queuePriceIncrement = 1'000'000;
  // 100 + 100 * 100 * 1e6 = 10'000'000'100, which is 1'410'065'508 modulo 2^32.
  EXPECT_EQ(BalanceMath::CalculateQueueCapacityPrice(s, 100), 1'410'065'508);
}

}  // namespace

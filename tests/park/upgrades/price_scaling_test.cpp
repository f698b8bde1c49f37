// Purses and prices are unsigned 64-bit; a price times the multiplier that would not fit
// must not wrap round to a small one.
#include <limits>

#include <gtest/gtest.h>

#include "park/game_manager/park_scene_fixture.h"

namespace {

constexpr uint64_t kHalf = uint64_t{1} << 63;
constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

using PriceScalingTest = ParkSceneFixture;

TEST_F(PriceScalingTest, APurseAboveTheSignedRangeStillPays) {
  location().softCurrency = kHalf + 100;
  game->UpgradeSpeed(false);
  EXPECT_EQ(location().slidingPeriodLevel, 2);
  EXPECT_EQ(location().softCurrency, kHalf);
}

TEST_F(PriceScalingTest, APriceTooLargeForThePurseIsNeverCheap) {
  // 2^63 × 3 wraps to 2^63 in 64 bits; the real price is beyond any purse but the largest.
  game->locationSettings[1].speedLevels[0].nextLevelPrice = kHalf;
  GoToLocationOne();
  location().softCurrency = kMax - 1;
  game->UpgradeSpeed(false);
  EXPECT_EQ(location().slidingPeriodLevel, 1);
  EXPECT_EQ(location().softCurrency, kMax - 1);
}

TEST_F(PriceScalingTest, ATrackRowMissingForThePaidLevelIsSkipped) {
  game->locationSettings[0].speedLevels.erase(game->locationSettings[0].speedLevels.begin());
  location().softCurrency = 1000;
  recorder->heard.clear();
  game->UpgradeSpeed(false);
  EXPECT_EQ(location().slidingPeriodLevel, 1);
  EXPECT_EQ(location().softCurrency, 1000u);
  EXPECT_TRUE(recorder->heard.empty());
}

}  // namespace

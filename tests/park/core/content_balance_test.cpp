// The pacing promised in content/README.md, checked against the shipped numbers.
#include <gtest/gtest.h>

#include <algorithm>

#include "park/core/row_lookup.h"
#include "park/core/settings_loader.h"
#include "park/core/total_level_table.h"
#include "park_balance_model.h"

namespace {

const ParkSettings& Shipped() {
  static const ParkSettings settings = [] {
    auto result = SettingsLoader::Load(SPLASHFALL_SOURCE_DIR "/content/park");
    EXPECT_TRUE(result.ok()) << result.error;
    return result.ok() ? *result.value : ParkSettings{};
  }();
  return settings;
}

int32_t UnlockLevel(int32_t location) {
  for (const LocationParameters& row : Shipped().globalSettings.locations) {
    if (row.number == location) {
      return row.unlocksAtLevel;
    }
  }
  return -1;
}

// Closed form for a player who buys nothing: one rider per wave at the first speed level, one
// experience per ride below level 8, so level 5 takes the first five thresholds in rides.
TEST(ContentBalance, LevelFiveWithinTenMinutesWithoutBuyingAnything) {
  ASSERT_FALSE(Shipped().locationSettings.empty());
  const LocationSettings& first = Shipped().locationSettings[0];
  const float wave = FindLevelRow(first.speedLevels, 1)->speedFactor;
  const auto& curve = TotalLevelTable::Get();
  float rides = 0;
  for (int32_t level = 0; level < 5; ++level) {
    rides += curve.at(level).upgrade_exp / ParkBalanceModel::RideExperience(level);
  }
  EXPECT_EQ(rides, 137.0f);
  const float seconds = ParkBalanceModel::kFirstRideDelaySeconds + rides * wave;
  EXPECT_LE(seconds, 600.0f);
}

TEST(ContentBalance, LevelFiveInAFewMinutesForAPlayerWhoUpgrades) {
  ASSERT_FALSE(Shipped().locationSettings.empty());
  ParkBalanceModel model(Shipped());
  const int seconds = model.PlayUntilLevel(0, 5, 3600);
  EXPECT_EQ(model.playerLevel(), 5);
  EXPECT_GE(seconds, 3 * 60) << "level 5 should take a few minutes, not be handed out";
  EXPECT_LE(seconds, 8 * 60);
}

TEST(ContentBalance, SecondLocationOpensWithinOneToTwoHours) {
  ASSERT_GE(Shipped().locationSettings.size(), 2u);
  ParkBalanceModel model(Shipped());
  const int seconds = model.PlayUntilLevel(0, UnlockLevel(1), 4 * 3600);
  EXPECT_EQ(model.playerLevel(), UnlockLevel(1));
  EXPECT_GE(seconds, 45 * 60);
  EXPECT_LE(seconds, 90 * 60) << "the ideal player leaves room for a slower real one";
}

// After the switch a new location starts again from 1000 coins and one rider per wave; it
// must get going on its own scale within a quarter of an hour (location 0 manages about two
// rides a second by then).
TEST(ContentBalance, LaterLocationsStartQuickly) {
  for (int32_t location = 1; location < static_cast<int32_t>(Shipped().locationSettings.size());
       ++location) {
    ParkBalanceModel model(Shipped());
    model.PlayUntilLevel(0, UnlockLevel(location), 24 * 3600);
    ASSERT_EQ(model.playerLevel(), UnlockLevel(location));
    model.PlayFor(location, 15 * 60);
    EXPECT_GE(model.RidesPerSecond(), 1.0) << "location " << location;
  }
}

}  // namespace

// What is particular to ornaments: the key that a first purchase adds even when refused,
// and ornaments the location does not have.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "park/game_manager/park_scene_fixture.h"

namespace {

using OrnamentUpgradeTest = ParkSceneFixture;

TEST_F(OrnamentUpgradeTest, RefusedFirstPurchaseStillAddsTheKeyAtZero) {
  location().softCurrency = 59;  // buoy level 0 costs 60
  recorder->heard.clear();
  game->UpgradeOrnament("buoy", false);
  // Asserted first because at() throws on a missing key.
  ASSERT_TRUE(location().ornamentLevels->contains("buoy"));
  EXPECT_EQ(location().ornamentLevels->at("buoy"), 0);
  EXPECT_EQ(location().softCurrency, 59u);
  EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(OrnamentUpgradeTest, ALocationWithoutAMapGetsOne) {
  // Drops the whole map, not just its entries. The purchase is refused for lack of coins and must
  // still leave a map with palm at 0.
  location().ornamentLevels.reset();
  location().softCurrency = 0;
  game->UpgradeOrnament("palm", false);
  ASSERT_TRUE(location().ornamentLevels.has_value());
  EXPECT_EQ(location().ornamentLevels->at("palm"), 0);
}

TEST_F(OrnamentUpgradeTest, BoughtLevelsRaiseTheExperienceMultiplier) {
  // Palm costs 40 and then 80, buoy 60: 180 coins in all, so the purse ends at exactly zero. The
  // three levels together give 1.03.
  location().softCurrency = 40 + 80 + 60;
  game->UpgradeOrnament("palm", false);
  game->UpgradeOrnament("palm", false);
  game->UpgradeOrnament("buoy", false);
  EXPECT_EQ(game->GetOrnamentLevel("palm"), 2);
  EXPECT_EQ(game->GetOrnamentLevel("buoy"), 1);
  EXPECT_EQ(location().softCurrency, 0u);
  EXPECT_FLOAT_EQ(game->GetSpeedUpParam(), 1.03f);
}

TEST_F(OrnamentUpgradeTest, AnOrnamentTheLocationLacksChangesNothing) {
  engine::Log::Capture log;
  // A full copy, so the comparison also shows that no "lighthouse" key was added, unlike a refused
  // purchase of an ornament the location has.
  const LocationData before = location();
  recorder->heard.clear();
  // The upgrade is free, so a lack of coins cannot be the reason that nothing changes.
  game->UpgradeOrnament("lighthouse", true);
  EXPECT_EQ(location(), before);
  EXPECT_TRUE(recorder->heard.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[GameManager]", "lighthouse"));
}

}  // namespace

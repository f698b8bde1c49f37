// The castle prices jump from linear to quadratic at level 10; the purchases charge exactly
// the formula times the location's multiplier.
#include <gtest/gtest.h>

#include "park/game_manager/park_scene_fixture.h"
#include "park/upgrades/upgrade_case.h"

namespace {

struct CastlePriceCase {
  const char* track;  // name in AllUpgrades()
  int32_t level;
  uint64_t price;  // before the multiplier
};

// Returns a reference into the table that AllUpgrades() keeps, so it stays valid after the call. A
// misspelt track throws and fails the test instead of checking another track.
const UpgradeCase& Named(const std::string& name) {
  for (const UpgradeCase& c : AllUpgrades()) {
    if (name == c.name) {
      return c;
    }
  }
  throw std::invalid_argument(name);
}

// Each price row runs twice, the bool choosing location one and its multiplier of 3.
class CastlePriceTest : public ParkSceneFixture,
                        public ::testing::WithParamInterface<std::tuple<CastlePriceCase, bool>> {
 protected:
  void SetUp() override {
    ParkSceneFixture::SetUp();
    // The base set-up has to come first, since it provides the game that is moved to location one.
    if (std::get<1>(GetParam())) {
      GoToLocationOne();
    }
  }
  const CastlePriceCase& row() const { return std::get<0>(GetParam()); }
  // For the lobby at level 9 the charge is 83, or 83 × 3 = 249 at location one.
  uint64_t charge() const { return row().price * (std::get<1>(GetParam()) ? 3 : 1); }
  // A reference into the current location, so the tests set the level and read it back through the
  // same call.
  int32_t& level() { return Named(row().track).level(location()); }
  void Buy() { Named(row().track).buy(*game, false); }
};

TEST_P(CastlePriceTest, ExactPriceBuysTheLevel) {
  level() = row().level;
  // An exact purse catches errors both ways: a higher price would refuse the sale and a lower one
  // would leave coins over.
  location().softCurrency = charge();
  Buy();
  EXPECT_EQ(level(), row().level + 1);
  EXPECT_EQ(location().softCurrency, 0u);
}

TEST_P(CastlePriceTest, OneCoinLessIsRefused) {
  level() = row().level;
  // At 248 coins for a charge of 249, neither the level nor the purse may move.
  location().softCurrency = charge() - 1;
  Buy();
  EXPECT_EQ(level(), row().level);
  EXPECT_EQ(location().softCurrency, charge() - 1);
}

// Lobby 20 + L·F(L)·7, queue 10 + L·F(L)·5, frequency 30 + L·F(L)·3; F(L) = 1 below 10, L from 10.
INSTANTIATE_TEST_SUITE_P(
    AroundLevelTen, CastlePriceTest,
    ::testing::Combine(::testing::Values(CastlePriceCase{"LobbyCapacity", 9, 83},
                                         CastlePriceCase{"LobbyCapacity", 10, 720},
                                         CastlePriceCase{"LobbyCapacity", 11, 867},
                                         CastlePriceCase{"QueueCapacity", 9, 55},
                                         CastlePriceCase{"QueueCapacity", 10, 510},
                                         CastlePriceCase{"QueueCapacity", 11, 615},
                                         CastlePriceCase{"QueueFrequency", 9, 57},
                                         CastlePriceCase{"QueueFrequency", 10, 330},
                                         CastlePriceCase{"QueueFrequency", 11, 393}),
                       ::testing::Bool()),
    [](const auto& info) {
      // Test names must be unique and free of punctuation, so they are joined from the row's
      // parts, as in LobbyCapacityLevel10AtMultiplier3.
      const CastlePriceCase& c = std::get<0>(info.param);
      return std::string(c.track) + "Level" + std::to_string(c.level) +
             (std::get<1>(info.param) ? "AtMultiplier3" : "AtMultiplier1");
    });

}  // namespace

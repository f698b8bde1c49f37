// Coins, ornament multiplier, locations and the single instance of GameManager.
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "park/game_manager/park_scene_fixture.h"

namespace {

using Events = std::vector<EventKind>;
using GameManagerTest = ParkSceneFixture;
constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// The optional separates a record without a map from one with an empty map; both give the neutral
// factor 1.
struct SpeedUpCase {
  const char* name;
  std::optional<std::map<std::string, int32_t>> ornaments;
  float expect;
};

class SpeedUpParamTest : public ParkSceneFixture,
                         public ::testing::WithParamInterface<SpeedUpCase> {};

// The factor is 1 plus a hundredth of the summed levels, so palm 3 and buoy 2 give 1 + 5 / 100 =
// 1.05. An ornament listed at level 0 adds nothing.
TEST_P(SpeedUpParamTest, EveryOwnedOrnamentLevelAddsOnePercent) {
  location().ornamentLevels = GetParam().ornaments;
  EXPECT_FLOAT_EQ(game->GetSpeedUpParam(), GetParam().expect);
}

INSTANTIATE_TEST_SUITE_P(
    Ornaments, SpeedUpParamTest,
    ::testing::Values(SpeedUpCase{"NoMap", std::nullopt, 1.0f},
                      SpeedUpCase{"EmptyMap", std::map<std::string, int32_t>{}, 1.0f},
                      SpeedUpCase{"KeyAtZero", std::map<std::string, int32_t>{{"palm", 0}}, 1.0f},
                      SpeedUpCase{"SumOfAll",
                                  std::map<std::string, int32_t>{{"palm", 3}, {"buoy", 2}}, 1.05f},
                      SpeedUpCase{"Hundred", std::map<std::string, int32_t>{{"palm", 100}}, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Each location has its own ornament map. The 50 levels bought at location 0 count for nothing at
// location 1 and are there again after switching back, and a name that is not in the map reads as
// 0.
TEST_F(GameManagerTest, OrnamentMultiplierReadsOnlyTheCurrentLocation) {
  (*location().ornamentLevels)["palm"] = 50;
  GoToLocationOne();
  EXPECT_FLOAT_EQ(game->GetSpeedUpParam(), 1.0f);
  EXPECT_EQ(game->GetOrnamentLevel("palm"), 0);
  game->SwitchLocation(0);
  EXPECT_EQ(game->GetOrnamentLevel("palm"), 50);
  EXPECT_EQ(game->GetOrnamentLevel("lighthouse"), 0);
}

// signedForm picks the overload under test. An int64 holds each amount used here, from the
// smallest int32 up to 5'000'000'000, which an int32 could not carry.
struct CoinsCase {
  const char* name;
  uint64_t start;
  bool signedForm;
  int64_t amount;  // the int32 or uint64 argument
  uint64_t expect;
};

class SoftCurrencyTest : public ParkSceneFixture,
                         public ::testing::WithParamInterface<CoinsCase> {};

TEST_P(SoftCurrencyTest, AddsSaturatingAtZeroAndTheLargestPurse) {
  const CoinsCase& c = GetParam();
  location().softCurrency = c.start;
  recorder->heard.clear();
  // The casts choose the overload: the int32 form can take coins away, the uint64 form only adds.
  // The second argument is the location number.
  if (c.signedForm) {
    game->AddSoftCurrency(static_cast<int32_t>(c.amount), 0);
  } else {
    game->AddSoftCurrency(static_cast<uint64_t>(c.amount), 0);
  }
  EXPECT_EQ(game->softCurrency(), c.expect);
  // The event is raised once for each call, even when the amount was cut at zero or at the top.
  EXPECT_EQ(recorder->heard, Events{EventKind::PLAYER_SOFT_CURRENCY_UPDATED});
}

// Unlimited sums would wrap: kMax - 10 plus 100 would leave 89 coins, and plus 11 would leave
// none, where both must stay at kMax. The smallest int32 has no positive counterpart in 32 bits,
// so it cannot simply be negated before it is subtracted.
INSTANTIATE_TEST_SUITE_P(
    Purse, SoftCurrencyTest,
    ::testing::Values(CoinsCase{"RideIncome", 1000, true, 25, 1025},
                      CoinsCase{"NegativeSubtracts", 1000, true, -300, 700},
                      CoinsCase{"NegativeToExactlyZero", 300, true, -300, 0},
                      CoinsCase{"NegativeBeyondThePurseStopsAtZero", 100, true, -5000, 0},
                      CoinsCase{"SmallestInt", 5, true, std::numeric_limits<int32_t>::min(), 0},
                      CoinsCase{"SignedNearTheTop", kMax - 10, true, 100, kMax},
                      CoinsCase{"UnsignedAdds", 1000, false, 5'000'000'000, 5'000'001'000},
                      CoinsCase{"UnsignedToExactlyTheTop", kMax - 10, false, 10, kMax},
                      CoinsCase{"UnsignedPastTheTopStops", kMax - 10, false, 11, kMax}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, CoinsGoToTheNamedLocationNotTheCurrentOne) {
  game->UnlockLocation(1);
  // Unlocking does not switch, so location 0 is still the current one when location 1 is paid.
  game->AddSoftCurrency(500, 1);
  EXPECT_EQ(game->progress.locationProgressList[0].softCurrency, 1000u);
  EXPECT_EQ(game->progress.locationProgressList[1].softCurrency, 1500u);
}

TEST_F(GameManagerTest, CoinsForALocationWithoutARecordAreRefused) {
  engine::Log::Capture log;
  recorder->heard.clear();
  // The plain literal takes the int32 overload with a number past the list; the next call takes
  // the uint64 overload with a number below it.
  game->AddSoftCurrency(500, 3);
  game->AddSoftCurrency(uint64_t{500}, -1);
  // A refused payment must not create the missing record either.
  EXPECT_EQ(game->progress.locationProgressList.size(), 1u);
  EXPECT_TRUE(recorder->heard.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[GameManager]"));
}

// Records are made for locations 0 to 3 although the fixture has settings only for 0 and 1, so
// unlocking does not depend on the content at hand.
TEST_F(GameManagerTest, UnlockLocationFillsEveryLowerLocationInOrder) {
  recorder->heard.clear();
  game->UnlockLocation(3);
  const auto& list = game->progress.locationProgressList;
  ASSERT_EQ(list.size(), 4u);
  for (int32_t i = 0; i < 4; ++i) {
    // The index in the list equals the location number. Other tests rely on this when they read a
    // location's record by index.
    EXPECT_EQ(list[i].locationNumber, i);
    EXPECT_EQ(list[i].locationLevel, 1);
    EXPECT_EQ(list[i].softCurrency, 1000u);
    EXPECT_EQ(list[i].slidesLevel, 1);
  }
  EXPECT_EQ(game->currentLocationNumber(), 0);
  // Unlocking by itself raises no event of any kind.
  EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(GameManagerTest, UnlockingAnUnlockedLocationKeepsItsRecord) {
  game->UnlockLocation(1);
  // A value that no new record has, so a record built afresh would show up as 1000.
  game->progress.locationProgressList[1].softCurrency = 42;
  game->UnlockLocation(1);
  game->UnlockLocation(0);
  ASSERT_EQ(game->progress.locationProgressList.size(), 2u);
  EXPECT_EQ(game->progress.locationProgressList[1].softCurrency, 42u);
}

// A switch needs both settings and a progress record for the target. Location 2 in PastTheAssets
// has a record but no settings, and location 1 in WithoutAProgressRecord has settings but no
// record; both are refused.
struct SwitchCase {
  const char* name;
  int32_t unlockUpTo;
  int32_t target;
  int32_t expectCurrent;
};

class SwitchLocationTest : public ParkSceneFixture,
                           public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchLocationTest, SwitchesOnlyToAnotherKnownLocation) {
  const SwitchCase& c = GetParam();
  game->UnlockLocation(c.unlockUpTo);
  recorder->heard.clear();
  game->SwitchLocation(c.target);
  EXPECT_EQ(game->currentLocationNumber(), c.expectCurrent);
  // Works because the scene starts at location 0, so any other expected number means that a switch
  // took place.
  const bool switched = c.expectCurrent != 0;
  EXPECT_EQ(recorder->heard, switched ? Events{EventKind::LOCATION_SWITCHED} : Events{});
}

// The fixture has two location assets.
INSTANTIATE_TEST_SUITE_P(Refusals, SwitchLocationTest,
                         ::testing::Values(SwitchCase{"ToAnUnlockedOne", 1, 1, 1},
                                           SwitchCase{"ToTheCurrentOne", 1, 0, 0},
                                           SwitchCase{"PastTheAssets", 3, 2, 0},
                                           SwitchCase{"Negative", 1, -1, 0},
                                           SwitchCase{"WithoutAProgressRecord", 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, ALaterGameManagerRemovesItself) {
  engine::GameObject* second = engine::GameObject::Create("GameManager (2)");
  // Held in a Ref and not a raw pointer, so that it can still be tested after the component has
  // been destroyed.
  engine::Ref<GameManager> duplicate = second->AddComponent<GameManager>();
  // The duplicate is gone after one frame, and Instance still names the first manager.
  StepFrames(1);
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(GameManager::Instance, game);
}

}  // namespace

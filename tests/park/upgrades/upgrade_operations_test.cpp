// Every purchase operation through the same table: prices, caps, the free path, event
// order and the feedback that follows a successful purchase (and only a successful one).
#include <limits>

#include <gtest/gtest.h>

#include "park/game_manager/park_scene_fixture.h"
#include "park/upgrades/upgrade_case.h"
#include "platform/analytics/attribution_a.h"
#include "platform/haptics/haptics.h"
#include "platform/json_lines.h"

namespace {

using Events = std::vector<EventKind>;
using platform::HapticPattern;
using platform::HapticPlay;
constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// Each of the seven rows runs at multiplier 1 and, in location one, at multiplier 3.
class UpgradeTest : public ParkSceneFixture,
                    public ::testing::WithParamInterface<std::tuple<UpgradeCase, bool>> {
 protected:
  void SetUp() override {
    ParkSceneFixture::SetUp();
    if (std::get<1>(GetParam())) {
      GoToLocationOne();
    }
  }

  const UpgradeCase& upgrade() const { return std::get<0>(GetParam()); }
  uint64_t multiplier() const { return std::get<1>(GetParam()) ? 3 : 1; }
  int32_t& level() { return upgrade().level(location()); }
  // Clears the recorder first, so heard holds just what this purchase raised, not events from the
  // set-up.
  void Buy(bool free) {
    recorder->heard.clear();
    upgrade().buy(*game, free);
  }

  // The order matters, as the tests compare whole lists: purse first, then the upgrade's own
  // event, then progress for main tracks.
  Events SuccessEvents() const {
    Events expected{EventKind::PLAYER_SOFT_CURRENCY_UPDATED, upgrade().event};
    if (upgrade().mainTrack) {
      expected.push_back(EventKind::UPDATE_PLAYER_PROGRESS);
    }
    return expected;
  }
  std::vector<HapticPlay> SuccessHaptics() const {
    if (upgrade().mainTrack) {
      return {{HapticPattern::MediumImpact, false}};
    }
    return {};
  }
  // Reads the names back from the file that the analytics service writes, so an event counts once
  // it has really gone out.
  std::vector<std::string> ReportedEvents() const {
    return testing_support::EventNames(platform::AttributionA::file().path());
  }

  // The state is compared before the clock moves, because running the park could change it and a
  // wrongly started sound could end unnoticed.
  void ExpectRefused(const LocationData& before) {
    EXPECT_EQ(location(), before);
    EXPECT_TRUE(recorder->heard.empty());
    EXPECT_TRUE(platform::Haptics::played().empty());
    EXPECT_FALSE(sfxSource->isPlaying());
    EXPECT_EQ(GameManager::CurrentPlayExp(), 0.0f);
    // Analytics events go out with a delay, so an empty file proves something only after a wait
    // well beyond it.
    StepSeconds(5.0);
    EXPECT_TRUE(ReportedEvents().empty());
  }
};

TEST_P(UpgradeTest, ExactPriceLeavesNoCoinsAndAnnouncesInOrder) {
  // Speed costs 100, or 300 at multiplier 3; paying exactly that must leave nothing.
  location().softCurrency = upgrade().firstPrice * multiplier();
  Buy(false);

  EXPECT_EQ(level(), upgrade().firstLevel + 1);
  EXPECT_EQ(location().softCurrency, 0u);
  EXPECT_EQ(recorder->heard, SuccessEvents());
  EXPECT_EQ(platform::Haptics::played(), SuccessHaptics());
  EXPECT_TRUE(sfxSource->isPlaying());
  EXPECT_EQ(GameManager::CurrentPlayExp(), upgrade().mainTrack ? 1.0f : 0.0f);
  EXPECT_EQ(location().locationLevelProgress, upgrade().mainTrack ? 1u : 0u);
}

TEST_P(UpgradeTest, OneCoinShortChangesAndRaisesNothing) {
  location().softCurrency = upgrade().firstPrice * multiplier() - 1;
  // Needed for the ornament row: this writes palm at 0 before the snapshot. A refused first
  // purchase adds that key itself, and the comparison would otherwise see a change.
  level() = upgrade().firstLevel;
  const LocationData before = location();
  Buy(false);
  ExpectRefused(before);
}

TEST_P(UpgradeTest, AtTheCapEvenAFullPurseIsRefused) {
  // With the largest possible purse the price cannot be the cause of the refusal, which leaves the
  // cap.
  location().softCurrency = kMax;
  level() = upgrade().cap;
  const LocationData before = location();
  Buy(false);
  ExpectRefused(before);
}

TEST_P(UpgradeTest, TheLastLevelBelowTheCapIsSold) {
  location().softCurrency = upgrade().lastPrice * multiplier();
  // Speed has its cap at 4, so level 3 is sold for 300 times the multiplier and the level lands on
  // the cap.
  level() = upgrade().cap - 1;
  Buy(false);
  EXPECT_EQ(level(), upgrade().cap);
  EXPECT_EQ(location().softCurrency, 0u);
  EXPECT_EQ(recorder->heard, SuccessEvents());
}

TEST_P(UpgradeTest, FreeUpgradeSkipsThePriceAndKeepsTheCoins) {
  // An empty purse shows that the price is not even checked; events, buzz and sound must match a
  // paid purchase.
  location().softCurrency = 0;
  level() = upgrade().firstLevel;
  Buy(true);
  EXPECT_EQ(level(), upgrade().firstLevel + 1);
  EXPECT_EQ(location().softCurrency, 0u);
  EXPECT_EQ(recorder->heard, SuccessEvents());
  EXPECT_EQ(platform::Haptics::played(), SuccessHaptics());
  EXPECT_TRUE(sfxSource->isPlaying());
}

TEST_P(UpgradeTest, FreeUpgradeSkipsTheCap) {
  // A few coins are put in so that a charge would show. Speed goes from 4 to 5, past its cap.
  location().softCurrency = 7;
  level() = upgrade().cap;
  Buy(true);
  EXPECT_EQ(level(), upgrade().cap + 1);
  EXPECT_EQ(location().softCurrency, 7u);
  EXPECT_EQ(recorder->heard, SuccessEvents());
}

TEST_P(UpgradeTest, AnalyticsEventGoesOutAfterItsDelayOnly) {
  location().softCurrency = kMax;
  Buy(false);
  // The event must go out between 0.9 and 2.1 seconds after the purchase, the second wait adding
  // to the first.
  StepSeconds(0.9);
  EXPECT_TRUE(ReportedEvents().empty());
  StepSeconds(1.2);
  EXPECT_EQ(ReportedEvents(), std::vector<std::string>{upgrade().analyticsEvent});
}

TEST_P(UpgradeTest, OnlyTheCurrentLocationPays) {
  // Makes sure the second location is open, so the list has another entry to compare whichever
  // location is current.
  game->UnlockLocation(1);
  const std::vector<LocationData> before = game->progress.locationProgressList;
  location().softCurrency = upgrade().firstPrice * multiplier();
  Buy(false);
  // The snapshot predates the new purse, which is harmless because just the other location's entry
  // is compared.
  const int32_t other = game->currentLocationNumber() == 0 ? 1 : 0;
  EXPECT_EQ(game->progress.locationProgressList[other], before[other]);
}

INSTANTIATE_TEST_SUITE_P(AllSeven, UpgradeTest,
                         ::testing::Combine(::testing::ValuesIn(AllUpgrades()), ::testing::Bool()),
                         [](const auto& info) {
                           // Gives names such as SpeedAtMultiplier3, so a failure shows both the
                           // purchase and the location's multiplier.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "AtMultiplier3" : "AtMultiplier1");
                         });

}  // namespace

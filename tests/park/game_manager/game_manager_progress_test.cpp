// Experience, player levels and location levels through AddProgress.
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "park/core/total_level_table.h"
#include "park/game_manager/park_scene_fixture.h"

namespace {

using Events = std::vector<EventKind>;
using GameManagerTest = ParkSceneFixture;

// One call of AddProgress, given as the state before and the state expected after. The gain is
// amount × (1 + ornamentLevels / 100) and is compared with the table entry for startLevel.
struct ExperienceCase {
  const char* name;
  int32_t startLevel;
  float startExp;
  float amount;
  int32_t ornamentLevels;  // summed over the location's ornaments
  int32_t expectLevel;
  float expectExp;
};

class ExperienceTest : public ParkSceneFixture,
                       public ::testing::WithParamInterface<ExperienceCase> {};

// Checks the new values, the exact order of the events and what was written to the preferences.
// Level and experience are static members, so they are set through the class and not through the
// record.
TEST_P(ExperienceTest, AddProgressMovesThePlayerLevelAlongTheTable) {
  const ExperienceCase& c = GetParam();
  GameManager::currentPlayLv = c.startLevel;
  GameManager::currentPlayExp = c.startExp;
  if (c.ornamentLevels > 0) {
    (*location().ornamentLevels)["palm"] = c.ornamentLevels;
  }
  // Drops what was heard while the scene started, so that the list holds only the events of the
  // call below.
  recorder->heard.clear();

  game->AddProgress(c.amount);

  EXPECT_EQ(GameManager::CurrentPlayLv(), c.expectLevel);
  EXPECT_FLOAT_EQ(GameManager::CurrentPlayExp(), c.expectExp);
  const bool levelledUp = c.expectLevel != c.startLevel;
  // LEVEL_UP comes before UPDATE_PLAYER_PROGRESS, and the latter is raised with or without a
  // level-up.
  EXPECT_EQ(recorder->heard, levelledUp
                                 ? (Events{EventKind::LEVEL_UP, EventKind::UPDATE_PLAYER_PROGRESS})
                                 : Events{EventKind::UPDATE_PLAYER_PROGRESS});
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(GameManager::PLAY_EXP_KEY, -1.0f), c.expectExp);
  // The default of -1 tells a missing key from a stored value. The level is stored only when it
  // changes: setting currentPlayLv directly, as above, leaves no key.
  if (levelledUp) {
    EXPECT_EQ(engine::Prefs::GetInt(GameManager::PLAY_LEVEL_KEY, -1), c.expectLevel);
  } else {
    EXPECT_FALSE(engine::Prefs::HasKey(GameManager::PLAY_LEVEL_KEY));
  }
}

// With 100 ornament levels the gain doubles: 7 + 0.5 × 2 reaches 8, so level 0 becomes 1 and the
// bar restarts at 0. An excess is lost, as 7.5 + 1 also ends at 0, and 500 points still give a
// single level. At the top of int32 the level stays and the bar is held at the need, so 88799 + 5
// shows 88800.
INSTANTIATE_TEST_SUITE_P(
    Curve, ExperienceTest,
    ::testing::Values(
        ExperienceCase{"FirstRideOfANewPlayer", 0, 0.0f, 1.0f, 0, 0, 1.0f},
        ExperienceCase{"EightReachLevelOne", 0, 7.0f, 1.0f, 0, 1, 0.0f},
        ExperienceCase{"ExcessIsDropped", 0, 7.5f, 1.0f, 0, 1, 0.0f},
        ExperienceCase{"OneLevelPerCall", 0, 0.0f, 500.0f, 0, 1, 0.0f},
        ExperienceCase{"OrnamentsScaleTheGain", 0, 0.0f, 0.5f, 100, 0, 1.0f},
        ExperienceCase{"OrnamentsCanTipALevel", 0, 7.0f, 0.5f, 100, 1, 0.0f},
        // 1680 at level 26 is followed by 1490 at level 27.
        ExperienceCase{"JustShortAtTwentySix", 26, 1678.0f, 1.0f, 0, 26, 1679.0f},
        ExperienceCase{"LowerNeedAtTwentySeven", 27, 1489.0f, 1.0f, 0, 28, 0.0f},
        ExperienceCase{"LastTableEntry", 121, 88799.0f, 1.0f, 0, 122, 0.0f},
        ExperienceCase{"PastTheTableNeedsTheLastEntry", 122, 0.0f, 1000.0f, 0, 122, 1000.0f},
        ExperienceCase{"PastTheTableLevelsAtTheLastEntry", 130, 88799.0f, 1.0f, 0, 131, 0.0f},
        ExperienceCase{"DamagedNegativeLevelReadsTheFirstEntry", -3, 7.0f, 1.0f, 0, -2, 0.0f},
        // A stored level at the top of int32 must not wrap round on the next level-up.
        ExperienceCase{"TopOfInt32StaysWithAFullBar", 2147483647, 88799.0f, 5.0f, 0, 2147483647,
                       88800.0f},
        ExperienceCase{"OneBelowTheTopStillLevelsUp", 2147483646, 88799.0f, 1.0f, 0, 2147483647,
                       0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, ANewPlayerStartsAtLevelZeroWithOneLocation) {
  EXPECT_EQ(GameManager::CurrentPlayLv(), 0);
  EXPECT_EQ(GameManager::CurrentPlayExp(), 0.0f);
  ASSERT_EQ(game->progress.locationProgressList.size(), 1u);
  EXPECT_EQ(game->currentLocationNumber(), 0);
  EXPECT_EQ(game->softCurrency(), 1000u);
  EXPECT_TRUE(game->progress.sfxOn);
  EXPECT_TRUE(game->progress.vibrationOn);
}

TEST_F(GameManagerTest, LevelUpIsFlushedToThePreferencesFile) {
  // One point short of the 8 that level 0 needs.
  GameManager::currentPlayExp = 7.0f;
  game->AddProgress(1.0f);
  engine::Prefs::Open(dataDir.path());  // what a restart would read back
  EXPECT_EQ(engine::Prefs::GetInt(GameManager::PLAY_LEVEL_KEY, -1), 1);
}

struct ExpNeedCase {
  int32_t level;
  int32_t need;
};

class ExpNeedTest : public ParkSceneFixture, public ::testing::WithParamInterface<ExpNeedCase> {};

// GetLevelUpExpNeed answers 1000 from level 122 on, while AddProgress goes on using the last
// entry, 88800, there. The case PastTheTableNeedsTheLastEntry holds 1000 points at level 122
// without levelling, so the two figures must not be taken for the same.
TEST_P(ExpNeedTest, GetLevelUpExpNeedReportsTheTableThenAThousand) {
  GameManager::currentPlayLv = GetParam().level;
  EXPECT_EQ(GameManager::GetLevelUpExpNeed(), GetParam().need);
}

INSTANTIATE_TEST_SUITE_P(Table, ExpNeedTest,
                         ::testing::Values(ExpNeedCase{0, 8}, ExpNeedCase{26, 1680},
                                           ExpNeedCase{27, 1490}, ExpNeedCase{120, 8800},
                                           ExpNeedCase{121, 88800}, ExpNeedCase{122, 1000},
                                           ExpNeedCase{500, 1000}));

// One call of AddProgress seen from the current location. The need is (2 + level) × multiplier: 3
// points at level 1, 6 at level 4, and 9 at level 1 with multiplier 3. The small settings have
// rows for levels 1 to 10, so at level 11 points gather without a level-up.
struct LocationLevelCase {
  const char* name;
  bool atLocationOne;  // multiplier 3 instead of 1
  int32_t startLevel;
  uint64_t startPoints;
  float amount;
  int32_t ornamentLevels;
  int32_t expectLevel;
  uint64_t expectPoints;
};

class LocationLevelTest : public ParkSceneFixture,
                          public ::testing::WithParamInterface<LocationLevelCase> {};

// The gain is scaled by the ornaments first and then cut to whole points: 0.5 alone adds 0, but
// with 100 ornament levels it adds 1.
TEST_P(LocationLevelTest, PointsTruncateAndLevelAtPointsTimesMultiplier) {
  const LocationLevelCase& c = GetParam();
  // Must come before the lines below, because location() gives the record of whichever location is
  // current at that moment.
  if (c.atLocationOne) {
    GoToLocationOne();
  }
  location().locationLevel = c.startLevel;
  location().locationLevelProgress = c.startPoints;
  // ornamentLevels is optional, and this write relies on a new record already holding a map.
  if (c.ornamentLevels > 0) {
    (*location().ornamentLevels)["palm"] = c.ornamentLevels;
  }

  game->AddProgress(c.amount);

  EXPECT_EQ(location().locationLevel, c.expectLevel);
  EXPECT_EQ(location().locationLevelProgress, c.expectPoints);
}

// Location level L is left at 2 + L points, times the multiplier.
INSTANTIATE_TEST_SUITE_P(
    Levels, LocationLevelTest,
    ::testing::Values(LocationLevelCase{"BelowOnePointAddsNothing", false, 1, 0, 0.5f, 0, 1, 0},
                      LocationLevelCase{"HundredOrnamentLevelsMakeHalfAPoint", false, 1, 0, 0.5f,
                                        100, 1, 1},
                      LocationLevelCase{"FractionsTruncate", false, 1, 0, 1.9f, 0, 1, 1},
                      LocationLevelCase{"ReachingTheNeedLevelsUp", false, 1, 2, 1.0f, 0, 2, 0},
                      LocationLevelCase{"ExcessIsDropped", false, 1, 0, 50.0f, 0, 2, 0},
                      LocationLevelCase{"HigherLevelNeedsMore", false, 4, 4, 1.0f, 0, 4, 5},
                      LocationLevelCase{"MultiplierRaisesTheNeed", true, 1, 7, 1.0f, 0, 1, 8},
                      LocationLevelCase{"MultipliedNeedReached", true, 1, 8, 1.0f, 0, 2, 0},
                      LocationLevelCase{"LevelWithoutARowStays", false, 11, 100, 1.0f, 0, 11, 101}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, AddProgressOnlyTouchesTheCurrentLocation) {
  GoToLocationOne();
  game->AddProgress(2.0f);
  // Unlocking location 1 left the record of location 0 in place, so points paid to the wrong
  // record would show here.
  EXPECT_EQ(game->progress.locationProgressList[0].locationLevelProgress, 0u);
  EXPECT_EQ(game->progress.locationProgressList[1].locationLevelProgress, 2u);
}

// A LEVEL_UP listener that unlocks a location (growing the list, which moves it) and
// switches to it: the location that earned the points still gets its level-up, and the new
// one is left as it was.
TEST_F(GameManagerTest, ALevelUpListenerThatMovesTheLocationsKeepsTheLocationLevelUp) {
  game->progress.locationProgressList.shrink_to_fit();  // so that unlocking moves the list
  GameManager::currentPlayExp = 7.0f;                   // one point short of level 1
  location().locationLevelProgress = 2;                 // one point short of level 2
  // Runs inside AddProgress, between the player's level-up and the check of the location's own
  // level.
  engine::Connection unlockAndSwitch = EventManager::StartListening(EventKind::LEVEL_UP, [this] {
    game->UnlockLocation(1);
    game->SwitchLocation(1);
  });

  // The player goes from 7 to 8 and levels up, which calls the listener; the location then has 2 +
  // 1 = 3 points, its need at level 1. A reference to the record taken before the event would
  // point into the old storage once the list has grown.
  game->AddProgress(1.0f);

  ASSERT_EQ(game->progress.locationProgressList.size(), 2u);
  EXPECT_EQ(GameManager::CurrentPlayLv(), 1);
  // Looked up by index after the call, since the list may have moved and location() would now give
  // location 1.
  const LocationData& earner = game->progress.locationProgressList[0];
  EXPECT_EQ(earner.locationLevel, 2);
  EXPECT_EQ(earner.locationLevelProgress, 0u);
  const LocationData& unlocked = game->progress.locationProgressList[1];
  // A new record starts at level 1 with no points, so these values show that the point was not
  // paid to the location that became current.
  EXPECT_EQ(unlocked.locationLevel, 1);
  EXPECT_EQ(unlocked.locationLevelProgress, 0u);
  EXPECT_EQ(game->currentLocationNumber(), 1);
}

}  // namespace

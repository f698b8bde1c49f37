// The daily puzzle played through the controller on the shipped catalogue: its reward paid
// once a date, its record in the save and how older records read.
#include <any>

#include <gtest/gtest.h>

#include "puzzle/game/daily_puzzle.h"
#include "puzzle/game/puzzle_fixture.h"
#include "puzzle/game/puzzle_save_record.h"

namespace lexigrid_testing {
namespace {

using Lexigrid::CalendarDate;
using Lexigrid::DailyPuzzle;

// Plays on the shipped catalogue with a clock the test sets. SetDate needs a woken controller,
// since it replaces that controller's own clock function.
class GameControllerDailyTest : public PuzzleFixture {
 protected:
  void WakeOn(const CalendarDate& date) {
    WakeController(ShippedCatalogue());
    // The date is set after waking, so whatever runs during the wake still sees the controller's
    // original clock.
    SetDate(date);
  }
  void SetDate(const CalendarDate& date) {
    // The lambda holds its own copy of the parameter, which hides the member of the same name; a
    // reference would dangle once this returns.
    controller->today = [date] { return date; };
  }
  CalendarDate date{2026, 12, 24};
};

TEST_F(GameControllerDailyTest, TodaysLevelPaysItsRewardOnceAndShowsDoneUntilTheDateChanges) {
  WakeOn(date);
  ASSERT_TRUE(controller->StartDailyLevel());
  EXPECT_EQ(Level().levelData->Id(), "daily-2026-12-24");
  EXPECT_FALSE(controller->IsDailyCompleted());
  // Taken before any word is spelled, so the reward is checked as a difference and the starting
  // balance doesn't matter.
  const int coins = controller->Coins();
  const int points = controller->GamePoints();
  SpellEveryWord();
  EXPECT_TRUE(controller->IsDailyCompleted());
  EXPECT_EQ(controller->Coins(), coins + DailyPuzzle::kCoinReward);
  EXPECT_EQ(controller->GamePoints(), points) << "the daily level is outside the numbering";
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 0);
  ASSERT_EQ(levelComplete->shown.size(), 1u);
  // Value 1 tells whether the level had been completed before: false for the first finish, true
  // for the replay below.
  EXPECT_FALSE(std::any_cast<bool>(levelComplete->shown[0].at(1)));

  ASSERT_TRUE(controller->StartDailyLevel());
  SpellEveryWord();
  EXPECT_EQ(controller->Coins(), coins + DailyPuzzle::kCoinReward) << "a replay pays nothing";
  EXPECT_TRUE(std::any_cast<bool>(levelComplete->shown.at(1).at(1)));

  // Only the clock moves here. The stored date, the 24th, no longer equals today, which is enough
  // to make the daily level open again.
  SetDate({2026, 12, 25});
  EXPECT_FALSE(controller->IsDailyCompleted());
  ASSERT_TRUE(controller->StartDailyLevel());
  EXPECT_EQ(Level().levelData->Id(), "daily-2026-12-25");
}

TEST_F(GameControllerDailyTest, PlayNextAfterTheDailyLevelStartsNoOtherLevel) {
  WakeOn(date);
  ASSERT_TRUE(controller->StartDailyLevel());
  // The level has no place in the numbered catalogue, so there is nothing to follow it.
  EXPECT_FALSE(controller->GetNextLevel(Level()));
}

TEST_F(GameControllerDailyTest, TheCompletedDateIsSavedAndReadBack) {
  WakeOn(date);
  EXPECT_FALSE(controller->Save().contains("daily_completed")) << "absent until one is done";
  ASSERT_TRUE(controller->StartDailyLevel());
  SpellEveryWord();
  const quillon::JsonRecord saved = controller->Save();
  EXPECT_EQ(saved["daily_completed"], "2026-12-24");
  EXPECT_EQ(saved["version"], 2);

  // The first controller is switched off before a second one wakes, so two are not active
  // together. The second gets the same date, since the saved one counts as done only on its own
  // day.
  controller->gameObject()->SetActive(false);
  WakeOn(date);
  controller->ParseSaveData(saved);
  EXPECT_TRUE(controller->IsDailyCompleted());
  EXPECT_EQ(controller->Save(), saved);
}

TEST_F(GameControllerDailyTest, ProgressOnAnEarlierDatesLevelIsDroppedWhenTodaysStarts) {
  WakeOn({2026, 12, 23});
  ASSERT_TRUE(controller->StartDailyLevel());
  // One word leaves the level begun but unfinished, which gives it a progress record that can be
  // dropped. Finishing it would test another path.
  Spell(Level().levelData->Words().front().Word);
  EXPECT_NE(controller->GetLevelSaveData("daily-2026-12-23"), nullptr);
  // Changing the date drops nothing by itself in this test; the old record is looked for again
  // only after today's level has started.
  SetDate(date);
  ASSERT_TRUE(controller->StartDailyLevel());
  EXPECT_EQ(controller->GetLevelSaveData("daily-2026-12-23"), nullptr);
}

TEST(PuzzleSaveRecordDaily, ARecordWithoutTheDateReadsAsNoneAndOneWithItKeepsTheRest) {
  const auto without = quillon::JsonRecord::parse(
      R"({"version":2,"levels":[],"coins":7,"game_points":3,"num_levels_till_ad_shown":0,)"
      R"("last_completed_level_number":4})");
  const Lexigrid::PuzzleSaveRecord old = Lexigrid::ReadPuzzleSaveRecord(without);
  EXPECT_EQ(old.dailyCompletedDate, "");
  // A missing date must leave the key out on writing, not add a blank one, or a record that never
  // had it would change on its first save.
  EXPECT_EQ(Lexigrid::WritePuzzleSaveRecord(old), without) << "nothing added to an old record";

  quillon::JsonRecord with = without;
  with["daily_completed"] = "2026-12-24";
  const Lexigrid::PuzzleSaveRecord record = Lexigrid::ReadPuzzleSaveRecord(with);
  EXPECT_EQ(record.dailyCompletedDate, "2026-12-24");
  EXPECT_EQ(record.coins, 7);
  EXPECT_EQ(record.lastCompletedLevelNumber, 4);
  // Writing back what was read gives the same record, so the added key survives a round trip
  // beside the older ones.
  EXPECT_EQ(Lexigrid::WritePuzzleSaveRecord(record), with);
  // An older reader knows only its own keys: everything it reads is as before.
  quillon::JsonRecord oldReaderView = with;
  oldReaderView.erase("daily_completed");
  EXPECT_EQ(oldReaderView, without);
}

}  // namespace
}  // namespace lexigrid_testing

/*
 * Pins down the level made for a calendar date: exact letters and words for two dates, equal
 * output for equal dates, validity over a run of dates, and null when there are no packs to draw
 * on. The tests that need packs share one copy of the shipped catalogue, and word lists are
 * compared as a single flattened string.
 */
#include "puzzle/game/daily_puzzle.h"

#include <gtest/gtest.h>

#include "puzzle/game/puzzle_fixture.h"
#include "puzzle/generator/level_validator.h"

namespace {

using Lexigrid::CalendarDate;
using Lexigrid::DailyPuzzle;

// Read on the first call and kept for the process, so the catalogue is parsed once; it is const
// because the tests share it.
const std::vector<Lexigrid::PackInfo>& ShippedPacks() {
  static const std::vector<Lexigrid::PackInfo> packs = lexigrid_testing::ShippedCatalogue();
  return packs;
}

// A space follows each word, the last one too, so expected strings end in a space and word order
// counts.
std::string Words(const Lexigrid::LevelData& level) {
  std::string words;
  for (const auto& word : level.Words()) {
    words += word.Word + " ";
  }
  return words;
}

TEST(DailyPuzzle, FixedLevelsForFixedDates) {
  struct Case {
    CalendarDate date;
    const char* letters;
    const char* words;
  };
  const Case cases[] = {
      {{2026, 12, 24}, "TEESR", "RESET STEER TERSE TREES "},
      {{2027, 1, 1}, "RSTITSA", "SARIS START ARTIST ARTISTS "},
  };
  for (const Case& c : cases) {
    auto level = DailyPuzzle::Make(ShippedPacks(), c.date);
    ASSERT_TRUE(level) << c.date.Key();
    EXPECT_EQ(level->Id(), "daily-" + c.date.Key());
    EXPECT_EQ(level->Letters(), c.letters) << c.date.Key();
    EXPECT_EQ(Words(*level), c.words) << c.date.Key();
  }
}

TEST(DailyPuzzle, SameDateSameLevelOtherDateAnother) {
  const CalendarDate date{2026, 3, 9};
  auto first = DailyPuzzle::Make(ShippedPacks(), date);
  auto again = DailyPuzzle::Make(ShippedPacks(), date);
  auto nextDay = DailyPuzzle::Make(ShippedPacks(), {2026, 3, 10});
  ASSERT_TRUE(first && again && nextDay);
  EXPECT_EQ(first->LevelFileContents(), again->LevelFileContents());
  EXPECT_NE(first->Letters(), nextDay->Letters());
}

TEST(DailyPuzzle, AQuarterOfLevelsAllPassTheValidator) {
  const Lexigrid::BlockList noBlocks;
  const Lexigrid::LevelValidator validator(noBlocks);
  for (int month = 1; month <= 3; ++month) {
    // Stopping at 28 keeps each date real in February as well: 3 × 28 = 84 levels.
    for (int day = 1; day <= 28; ++day) {
      const CalendarDate date{2027, month, day};
      auto level = DailyPuzzle::Make(ShippedPacks(), date);
      ASSERT_TRUE(level) << date.Key();
      // Comparing with an empty list, not testing for emptiness, makes a failure print the
      // validator's messages.
      EXPECT_EQ(validator.Check(*level), std::vector<std::string>{}) << date.Key();
      EXPECT_EQ(level->LevelType(), Lexigrid::LevelData::Type::Grid);
    }
  }
}

TEST(DailyPuzzle, SeedDependsOnTheDateOnly) {
  EXPECT_EQ(DailyPuzzle::Seed({2026, 12, 24}), DailyPuzzle::Seed({2026, 12, 24}));
  EXPECT_NE(DailyPuzzle::Seed({2026, 12, 24}), DailyPuzzle::Seed({2026, 12, 25}));
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((CalendarDate{2026, 1, 5}.Key()), "2026-01-05");
}

TEST(DailyPuzzle, NoCatalogueMakesNoLevel) {
  EXPECT_EQ(DailyPuzzle::Make({}, {2026, 12, 24}), nullptr);
}

}  // namespace

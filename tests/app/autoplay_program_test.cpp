// The bot playing the whole program headless: the same seed gives the same run, it solves
// the puzzle's first level by dragging across the wheel, it never presses what a player
// could not, and its figures reach the report and the summary.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/json_output.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

// Two folders let a test play twice without the second run going on from the first one's save.
class AutoplayProgramTest : public ::testing::Test {
 protected:
  // The extra options replace the default --report and do not add to it, so a caller that passes
  // its own gets no JSON report. --seconds counts game time while the timeout counts real seconds,
  // so plays longer than 120 rely on --fast.
  testing_support::ProgramOutcome Play(const testing_support::TempDir& data, double seconds,
                                       const std::string& extra = "--report") {
    return testing_support::RunProgram(
        "env SDL_AUDIODRIVER=dummy timeout 120 " SPLASHFALL_BINARY_DIR
        "/src/app/splashfall --headless --fast --autoplay --seed 5 --data-dir " +
        data.path().string() + " --seconds " + std::to_string(seconds) + " " + extra);
  }

  testing_support::TempDir first;
  testing_support::TempDir second;
};

TEST_F(AutoplayProgramTest, TheSameSeedPlaysTheSameRun) {
  const testing_support::ProgramOutcome a = Play(first, 240);
  const testing_support::ProgramOutcome b = Play(second, 240);
  ASSERT_EQ(a.exitCode, 0) << a.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;
  const nlohmann::json one = testing_support::RunReport(a.output);
  const nlohmann::json two = testing_support::RunReport(b.output);
  ASSERT_TRUE(one.contains("autoplay")) << a.output;
  EXPECT_EQ(one["autoplay"], two["autoplay"]);
  for (const char* figure : {"coins", "rides", "player_level", "player_exp"}) {
    EXPECT_EQ(one[figure], two[figure]) << figure;
  }
  // Two bots that did nothing would also agree, so the run has to show real progress: level 5 and
  // at least four upgrades bought.
  const nlohmann::json& bot = one["autoplay"];
  EXPECT_GE(bot["player_level"].get<int>(), 5) << bot.dump();
  EXPECT_TRUE(bot["level_reached_at"].contains("5"));
  EXPECT_GT(bot["upgrades"]["speed"].get<int>() + bot["upgrades"]["ticket"].get<int>() +
                bot["upgrades"]["slides"].get<int>(),
            3)
      << bot.dump();
}

// The bot first opens the puzzle after five minutes; level 1's wheel is EKTA.
TEST_F(AutoplayProgramTest, SolvesThePuzzlesFirstLevelByDragging) {
  // 330 seconds leave half a minute of play after the bot opens the puzzle at 300.
  const testing_support::ProgramOutcome run = Play(first, 330);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json bot = testing_support::RunReport(run.output)["autoplay"];
  EXPECT_GE(bot["puzzle_levels"].get<int>(), 1) << bot.dump();
  EXPECT_GE(bot["puzzle_words_tried"].get<int>(), 3) << "TAKE, TEA and TEAK at least";
  // The save file is read as well as the report, to show that the solved level reached the disk
  // and not only the bot's own count.
  const nlohmann::json record = testing_support::ReadJsonFile(first / "save.json")["lexigrid"];
  EXPECT_GE(record["last_completed_level_number"].get<int>(), 1) << record.dump();
  EXPECT_NE(run.output.find("[GameController] Level 1 complete"), std::string::npos);
  EXPECT_EQ(run.output.find("held back"), std::string::npos)
      << "the bot pressed something no player could";
}

// The 120 seconds asked for must come out as 0:02:00, and the bot has to reach level 5 within them
// for its line to appear. The other options match the tests above, with --summary in place of
// --report.
TEST_F(AutoplayProgramTest, TheSummaryTellsAPersonWhatHappened) {
  const testing_support::ProgramOutcome run = Play(first, 120, "--summary");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Played 0:02:00 of game time"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("level 5 at"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("rewarded ads"), std::string::npos) << run.output;
}

}  // namespace

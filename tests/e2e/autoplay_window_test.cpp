// The bot plays ten minutes of game time at full speed in a real window (a small one, so the
// run stays short), with pictures at milestones kept in build/tests/e2e_output/autoplay/:
// early on (an advertisement the bot sits through, most runs), after five minutes, at the end. The
// game quits on its own and saves; started again without the bot, the park and the puzzle carry on
// where it left them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/support/game_window_test.h"
#include "support/json_output.h"

namespace {

const std::filesystem::path kShots = SPLASHFALL_BINARY_DIR "/tests/e2e_output/autoplay";

using testing_support::ReadJsonFile;
using testing_support::RunReport;

std::string Text(const nlohmann::json& dump, const std::string& suffix) {
  for (const nlohmann::json& node : dump["nodes"]) {
    if (node["path"].get<std::string>().ends_with(suffix)) {
      return node.value("text", std::string());
    }
  }
  return "<no node " + suffix + ">";
}

class AutoplayWindowTest : public e2e::GameWindowTest {
 protected:
  void Play(const std::string& script, const std::vector<std::string>& arguments) {
    const std::filesystem::path file = data_ / "script.txt";
    std::ofstream(file) << script;
    std::vector<std::string> all = {"--window", "270x480",  "--fast",     "--seed",
                                    "5",        "--script", file.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    StartGame(all);
  }
  void Restart() {
    game_.reset();
    window_.reset();
    server_.reset();
  }
};

TEST_F(AutoplayWindowTest, TenMinutesOfPlayInAWindowAndTheSameProgressAfterARestart) {
  std::filesystem::create_directories(kShots);
  Play("at 40 screenshot " + (kShots / "1-park-early.png").string() + "\n" + "at 300 screenshot " +
           (kShots / "2-park-at-five-minutes.png").string() + "\n" + "at 599 screenshot " +
           (kShots / "3-park-after-ten-minutes.png").string() + "\n",
       {"--autoplay", "--seconds", "600", "--report"});
  if (IsSkipped() || HasFatalFailure()) {
    return;
  }
  const int status = game_->Wait();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << GameOutput();
  const nlohmann::json report = RunReport(GameOutput());
  ASSERT_TRUE(report.contains("autoplay")) << GameOutput();
  const nlohmann::json& bot = report["autoplay"];
  EXPECT_GE(bot["player_level"].get<int>(), 8) << bot.dump();
  EXPECT_GE(bot["puzzle_levels"].get<int>(), 1) << bot.dump();
  EXPECT_GE(bot["rewarded_ads"].get<int>(), 1) << bot.dump();
  EXPECT_EQ(GameOutput().find("held back"), std::string::npos);
  for (const char* shot :
       {"1-park-early.png", "2-park-at-five-minutes.png", "3-park-after-ten-minutes.png"}) {
    std::error_code error;
    EXPECT_GT(std::filesystem::file_size(kShots / shot, error), 10000u) << shot << " was not drawn";
  }
  const int puzzleLevel =
      ReadJsonFile(data_ / "save.json")["lexigrid"]["last_completed_level_number"].get<int>();
  ASSERT_GE(puzzleLevel, 1);

  Restart();
  const std::filesystem::path park = data_ / "park.json";
  const std::filesystem::path puzzle = data_ / "puzzle.json";
  Play("at 2.0 dump-ui " + park.string() + "\nat 2.5 tap slidePuzzleBtn\nat 3.5 dump-ui " +
           puzzle.string() + "\n",
       {"--seconds", "4"});
  if (HasFatalFailure()) {
    return;
  }
  const int again = game_->Wait();
  ASSERT_TRUE(WIFEXITED(again) && WEXITSTATUS(again) == 0) << GameOutput();
  EXPECT_EQ(Text(ReadJsonFile(park), "/TopBar/Level/levelTxt"),
            "Level " + std::to_string(bot["player_level"].get<int>()));
  EXPECT_EQ(Text(ReadJsonFile(puzzle), "main/playButton/playButtonText"),
            "Level " + std::to_string(puzzleLevel + 1));
}

}  // namespace

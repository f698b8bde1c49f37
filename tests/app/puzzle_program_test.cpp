// The word puzzle played through the program from the park, as a player would: the upgrade
// row's puzzle button, the home screen's play button, every word of level 1 dragged across
// the wheel, the level-complete popup, back to the park; read back from UI dumps, the
// preferences and the puzzle's save file, then once more after a restart.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/game_program.h"

namespace {

using testing_support::DumpNode;
using testing_support::DumpText;

class PuzzleProgramTest : public testing_support::GameProgramTest {
 protected:
  Outcome Run(const std::string& script, double seconds) {
    return PlayFor("SPLASHFALL_ADS_CONSENT=granted SPLASHFALL_ADS_REWARD_AT_ONCE=1", script,
                   seconds);
  }
  nlohmann::json PuzzleRecord() const { return ReadJson(data / "save.json")["lexigrid"]; }
};

constexpr const char* kCanvas = "/Puzzle Canvas/";
constexpr const char* kWheel = "/Puzzle Canvas/Screens/game/LetterWheel/";

TEST_F(PuzzleProgramTest, LevelOneSpelledFromTheParkCompletesAndAdvancesThePark) {
  // Level 1's wheel is EKTA (letter_0 … letter_3 in that order): TAKE, TEA and TEAK.
  const std::string script =
      "at 1.0 tap slidePuzzleBtn\n"
      "at 1.6 tap playButton\n"
      "at 2.4 dump-ui " +
      Dump("game") +
      "\n"
      "at 2.5 drag letter_2 letter_3 letter_1 letter_0 0.6\n"
      "at 3.5 drag letter_2 letter_0 letter_3 0.5\n"
      "at 4.4 drag letter_2 letter_0 letter_3 letter_1 0.6\n"
      "at 6.5 dump-ui " +
      Dump("complete") +
      "\n"
      "at 7.0 tap \"/Puzzle Canvas/Popups/level_complete/container/backButton\"\n"
      "at 7.8 dump-ui " +
      Dump("home") +
      "\n"
      "at 8.0 tap \"/Puzzle Canvas/Screens/main/backButton\"\n"
      "at 8.8 dump-ui " +
      Dump("park") + "\n";
  const testing_support::ProgramOutcome run = Run(script, 9.5);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json game = ReadDump("game");
  const std::string letters = "EKTA";
  for (size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(DumpText(game, std::string(kWheel) + "letter_" + std::to_string(i) + "/letterText"),
              letters.substr(i, 1));
  }
  EXPECT_EQ(DumpText(game, std::string(kCanvas) + "TopBar/topBarLevelText"), "Level 1");
  EXPECT_EQ(DumpText(game, std::string(kCanvas) + "TopBar/Coins/coinsText"), "500");

  const nlohmann::json complete = ReadDump("complete");
  EXPECT_EQ(DumpText(complete, "level_complete/container/levelText"), "LEVEL 1 COMPLETED");
  EXPECT_EQ(DumpText(complete, "nextLevelButton/nextLevelButtonText"), "Level 2");
  EXPECT_EQ(DumpText(complete, "level_complete/container/categoryText"), "Ripples - 1 / 13");

  const nlohmann::json home = ReadDump("home");
  EXPECT_EQ(DumpText(home, "main/playButton/playButtonText"), "Level 2");
  EXPECT_EQ(DumpText(home, "main/Points/gamePointsText"), "4") << "4 letters × √1";

  const nlohmann::json park = ReadDump("park");
  EXPECT_EQ(DumpNode(park, "/Puzzle Canvas/Screens/main/playButton"), nullptr)
      << "the puzzle canvas is closed";
  EXPECT_NE(DumpNode(park, "/HUD Canvas/UpgradeButtons/RightColumn/slidePuzzleBtn"), nullptr);

  // No customer has finished a ride yet this early: the experience is the popup's alone.
  const nlohmann::json prefs = ReadJson(data / "prefs.json");
  EXPECT_EQ(prefs["entries"]["USER_EXP_KEY"]["value"], 2.0) << prefs.dump(1);
  const nlohmann::json record = PuzzleRecord();
  EXPECT_EQ(record["last_completed_level_number"], 1) << record.dump();
  EXPECT_EQ(record["game_points"], 4);
  EXPECT_EQ(record["coins"], 501) << "TAKE's coin tile";

  // After a restart the puzzle carries on from level 2.
  const std::string again =
      "at 1.0 tap slidePuzzleBtn\n"
      "at 1.8 dump-ui " +
      Dump("restarted") + "\n";
  ASSERT_EQ(Run(again, 2.5).exitCode, 0);
  const nlohmann::json restarted = ReadDump("restarted");
  EXPECT_EQ(DumpText(restarted, "main/playButton/playButtonText"), "Level 2");
  EXPECT_EQ(DumpText(restarted, std::string(kCanvas) + "TopBar/Coins/coinsText"), "501");
  EXPECT_EQ(PuzzleRecord()["last_completed_level_number"], 1);
}

TEST_F(PuzzleProgramTest, TheRoundWordsButtonShowsAfterTwentySecondsAtParkLevelThreeAndOpens) {
  std::ofstream(data / "prefs.json")
      << R"({"entries": {"USER_LEVEL_KEY": {"type": "int", "value": 3}}, "version": 1})";
  const std::string script =
      "at 10.0 tap \"/Puzzle Entry Canvas/LexigridButton/image\"\n"
      "at 10.8 dump-ui " +
      Dump("early") +
      "\n"
      "at 20.5 tap \"/Puzzle Entry Canvas/LexigridButton/image\"\n"
      "at 21.3 dump-ui " +
      Dump("opened") +
      "\n"
      // Where the park's speed upgrade lies under the puzzle's home screen.
      "at 21.4 tap 100 820\n"
      "at 22.0 dump-ui " +
      Dump("covered") + "\n";
  const testing_support::ProgramOutcome run = Run(script, 22.3);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(DumpNode(ReadDump("early"), "main/playButton/playButtonText"), nullptr)
      << "before 20 s the button's image is off and takes no tap";
  EXPECT_EQ(DumpText(ReadDump("opened"), "main/playButton/playButtonText"), "Level 1");
  EXPECT_EQ(DumpText(ReadDump("covered"), "upgradeSpeedBtn/Level"), "Level 1")
      << "a tap on the puzzle's background does not reach the park under it";
}

}  // namespace

// The puzzle lab played through the program as a player would: drags across the letter
// wheel from a script, read back from UI dumps taken during and after each drag.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/game_program.h"

namespace {

using testing_support::DumpNode;
using testing_support::DumpText;

class PuzzleLabProgramTest : public testing_support::GameProgramTest {
 protected:
  Outcome Run(const std::string& script, double seconds) {
    return PlayFor("", script, seconds, "--scene puzzle_lab");
  }
};

constexpr const char* kWheel = "/Puzzle Lab Canvas/LetterWheel/";
constexpr const char* kBox = "/SelectedLetters/container/selectedLettersText";
constexpr const char* kStatus = "/Puzzle Lab Canvas/Status";

TEST_F(PuzzleLabProgramTest, ADragAcrossTheWheelSpellsAGridWordAndRevealsIt) {
  // The grid level's wheel is EARTH; its tiles are named by their letters' places.
  const std::string script =
      "at 1.0 drag letter_0 letter_1 letter_2 letter_3 letter_4 1.5\n"
      "at 2.2 dump-ui " +
      Dump("dragging") +
      "\n"
      "at 3.5 dump-ui " +
      Dump("released") + "\n";
  const testing_support::ProgramOutcome run = Run(script, 4.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json dragging = ReadDump("dragging");
  ASSERT_NE(DumpNode(dragging, std::string(kWheel) + "uiLine"), nullptr) << dragging.dump(1);
  EXPECT_EQ(DumpText(dragging, std::string(kWheel) + "letter_0/letterText"), "E");
  const std::string selecting = DumpText(dragging, kStatus);
  ASSERT_EQ(selecting.rfind("Selecting EAR", 0), 0u) << selecting;
  EXPECT_EQ(DumpText(dragging, kBox), selecting.substr(10, selecting.find(' ', 10) - 10));
  // The line runs through every selected letter, and on to the finger when it is away.
  const size_t selected = selecting.find(' ', 10) - 10;
  const int points = std::stoi(selecting.substr(selecting.find("line ") + 5));
  EXPECT_GE(points, static_cast<int>(selected));
  EXPECT_LE(points, static_cast<int>(selected) + 1);

  EXPECT_EQ(DumpNode(dragging, "/board_container/cell_0_4/WordBoardCell/letterText"), nullptr)
      << "an unrevealed letter is not in the dump";

  const nlohmann::json released = ReadDump("released");
  EXPECT_EQ(DumpText(released, kStatus), "EARTH: found · found 1 of 4 · coins 1");
  EXPECT_EQ(DumpText(released, "/board_container/cell_0_4/WordBoardCell/letterText"), "H");
}

TEST_F(PuzzleLabProgramTest, DraggingBackOverALetterDoesNotDeselectItAndAWrongWordIsRefused) {
  const std::string script =
      "at 1.0 drag letter_1 letter_2 letter_1 1.0\n"
      "at 1.8 dump-ui " +
      Dump("back") +
      "\n"
      "at 2.5 dump-ui " +
      Dump("judged") + "\n";
  const testing_support::ProgramOutcome run = Run(script, 3.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(DumpText(ReadDump("back"), kStatus).rfind("Selecting AR ·", 0), 0u)
      << DumpText(ReadDump("back"), kStatus);
  EXPECT_EQ(DumpText(ReadDump("judged"), kStatus), "AR: wrong · found 0 of 4 · coins 0");
}

TEST_F(PuzzleLabProgramTest, AListWordWithCoinsPaysOneCoinALetter) {
  // The second sample level is a list on the wheel SPARE; PEARS carries a coin on each letter.
  const std::string script =
      "at 1.0 tap NextLevel\n"
      "at 1.5 drag letter_1 letter_4 letter_2 letter_3 letter_0 1.5\n"
      "at 3.8 dump-ui " +
      Dump("found") + "\n";
  const testing_support::ProgramOutcome run = Run(script, 4.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json found = ReadDump("found");
  EXPECT_EQ(DumpText(found, kStatus), "PEARS: found · found 1 of 7 · coins 5");
  EXPECT_EQ(DumpText(found, std::string(kWheel) + "letter_0/letterText"), "S");
  EXPECT_NE(DumpNode(found, "/wordBoardList/board_container"), nullptr) << found.dump(1);
  EXPECT_EQ(DumpNode(found, "/wordBoardGrid/board_container/cell_0_0"), nullptr)
      << "the grid board is cleared for a list level";
}

}  // namespace

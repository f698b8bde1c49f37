/*
 * Feeds level texts to LevelValidator and looks for its complaints. Each text is written by the
 * level_text helpers, parsed by LevelData and checked against a one-word block list; the resulting
 * messages are joined into one string. Sound levels must give an empty string, while a faulty one
 * must contain the fragment that names its fault. Most faults sit in one table of parameters, and
 * two grids that need explaining have tests of their own.
 */
#include "puzzle/generator/level_validator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../data/level_text.h"
#include "puzzle/data/level_data.h"

namespace {

using Lexigrid::BlockList;
using Lexigrid::LevelData;
using Lexigrid::LevelValidator;
using puzzle_test::GridLevel;
using puzzle_test::ListLevel;
using puzzle_test::Placed;

// Built on the first call and kept for the whole run, so the returned reference stays valid for
// every validator.
const BlockList& Blocked() {
  static const BlockList list = BlockList::FromText("# test list\nrat\n");
  return list;
}

std::vector<std::string> Problems(const std::string& text) {
  return LevelValidator(Blocked()).Check(LevelData(text, "test.json"));
}

// One message per line, so a single search covers them all and a failed check can print the full
// list. No problems give an empty string.
std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& p : problems) {
    all += p + "\n";
  }
  return all;
}

// CATS across, ACT and SAT down from its A and S: sound.
const std::vector<Placed> kSample = {
    {"CATS", false, 0, 0}, {"ACT", true, 0, 1}, {"SAT", true, 0, 3}};

TEST(LevelValidatorTest, TheSampleGridIsSound) {
  EXPECT_EQ(Joined(Problems(GridLevel("g", 3, 4, kSample, "TSAC"))), "");
  EXPECT_EQ(Joined(Problems(puzzle_test::SampleLevel("sample_grid.json"))), "");
}

TEST(LevelValidatorTest, RejectsWordsSideBySideThatSpellATwoLetterRun) {
  // TEA across row 0, EAT across row 1 shifted one: the columns read EE and AA.
  //   T E A .
  //   . E A T
  // ...and TEE down from T would make it connected, so only the runs are wrong.
  const std::string text = GridLevel(
      "g", 3, 4, {{"TEA", false, 0, 0}, {"EAT", false, 1, 1}, {"TEE", true, 0, 0}}, "TEAE");
  const std::string problems = Joined(Problems(text));
  // The test searches for the two messages and does not compare the whole list, since TEE also
  // puts an E in front of EAT and row 1 reads EEAT.
  EXPECT_NE(problems.find("spells EE down at row 0, column 1"), std::string::npos) << problems;
  EXPECT_NE(problems.find("spells AA down at row 0, column 2"), std::string::npos) << problems;
}

// `problem` is only a fragment of the expected message. `name` becomes part of the test's name, so
// it must be unique and made of letters and digits.
struct Rejection {
  const char* name;
  std::string text;
  const char* problem;
};

class LevelRejectionTest : public testing::TestWithParam<Rejection> {};

TEST_P(LevelRejectionTest, NamesTheProblem) {
  const std::string problems = Joined(Problems(GetParam().text));
  EXPECT_NE(problems.find(GetParam().problem), std::string::npos) << problems;
}

// Some cases worked through: TEE needs two Es and the wheel TEA has one. RATS is blocked as the
// plural of rat. TAC puts a T on the A of CATS at column 1. ACT starts at column 4, right behind
// CATS in columns 0 to 3. The sample needs three rows, so a fourth stays empty. TACT runs across
// from row 3, column 3, and down from its own last T, so the grid is properly joined and only the
// repeat is wrong. Other messages may appear beside the expected one.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelRejectionTest,
    testing::Values(
        Rejection{"TwoWords", ListLevel("l", {"TEA", "EAT"}, "TEA"), "has 2 words, fewer than 3"},
        Rejection{"NotOnTheWheel", ListLevel("l", {"TEA", "EAT", "TEAS"}, "TEA"),
                  "TEAS cannot be spelled from the wheel TEA"},
        Rejection{"LetterUsedTwice", ListLevel("l", {"TEA", "EAT", "TEE"}, "TEA"),
                  "TEE cannot be spelled"},
        Rejection{"MixedCase", ListLevel("l", {"TEA", "eat", "ATE"}, "TEA"),
                  "eat is not in the wheel's letter case"},
        Rejection{"WheelNotLetters", ListLevel("l", {"TEA", "EAT", "ATE"}, "TE-A"),
                  "not letters of one case"},
        Rejection{"ShortWord", ListLevel("l", {"TEA", "EAT", "AT"}, "TEA"), "AT is shorter than 3"},
        Rejection{"Blocked", ListLevel("l", {"TAR", "ART", "RATS"}, "STAR"),
                  "RATS is on the block list"},
        Rejection{"WheelShowsAWord", ListLevel("l", {"TEA", "EAT", "ATE"}, "EAT"),
                  "the wheel shows the word EAT"},
        Rejection{
            "CrossingDisagrees",
            GridLevel("g", 3, 4, {{"CATS", false, 0, 0}, {"TAC", true, 0, 1}, {"SAT", true, 0, 3}},
                      "CATS"),
            "crossing at row 0, column 1"},
        Rejection{
            "WordRunsIntoAnother",
            GridLevel("g", 3, 7, {{"CATS", false, 0, 0}, {"ACT", false, 0, 4}, {"SAT", true, 0, 3}},
                      "CATS"),
            "spells CATSACT across"},
        Rejection{
            "TwoPieces",
            GridLevel("g", 3, 5, {{"CAT", false, 0, 0}, {"ACT", true, 0, 4}, {"SAT", false, 2, 0}},
                      "CATS"),
            "falls apart into"},
        Rejection{"EmptyBorder", GridLevel("g", 4, 4, kSample, "CATS"), "empty border"},
        Rejection{"RepeatedWord",
                  GridLevel("g", 7, 7,
                            {{"CATS", false, 0, 0},
                             {"SCAT", true, 0, 3},
                             {"TACT", false, 3, 3},
                             {"TACT", true, 3, 6}},
                            "CATST"),
                  "repeats the word TACT"},
        Rejection{"Unavailable", "not json", "not a JSON object"},
        Rejection{"TooLongAList",
                  ListLevel("l",
                            {"AAA", "AAB", "ABA", "BAA", "ABB", "BAB", "BBA", "BBB", "AAC", "ACA",
                             "CAA", "ACC", "CAC", "CCA", "CCC", "ABC"},
                            "AABBCC"),
                  "lists 16 words"}),
    [](const auto& info) { return std::string(info.param.name); });

// The words share their P, so 7 + 7 - 1 = 13 cells are filled, and 13/49 is 0.265, printed as
// 0.27. On this board 18 cells would be needed to reach 0.35.
TEST(LevelValidatorTest, ASparseGridIsTooLittleFilled) {
  // Two 7-letter words from one corner: 13 of 49 cells.
  const std::string text =
      GridLevel("g", 7, 7, {{"PARTIES", false, 0, 0}, {"PIRATES", true, 0, 0}}, "TRAPISE");
  const std::string problems = Joined(Problems(text));
  EXPECT_NE(problems.find("the grid is 0.27 full, less than 0.35"), std::string::npos) << problems;
}

}  // namespace

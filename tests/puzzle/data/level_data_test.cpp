/*
 * Builds levels from JSON text and checks what LevelData makes of them: the order of the words,
 * the cells they cover, the lookups by text and by cell, and the defaults for absent keys. Parsing
 * waits until a getter needs the content, so a test sets it off with the first such getter it
 * calls. Text that breaks a rule gives an unavailable level whose LoadError tells why. Raw JSON
 * stands in for the text helpers where a key has to be missing or oddly typed.
 */
#include "puzzle/data/level_data.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level_text.h"

namespace {

using Lexigrid::LevelData;
using Lexigrid::WordData;
using puzzle_test::GridLevel;
using puzzle_test::ListLevel;
using puzzle_test::Placed;

// Copies the words in the order Words() keeps them, which is sorted and not the order of the file,
// so a test can compare the whole order at once.
std::vector<std::string> WordOrder(const LevelData& level) {
  std::vector<std::string> order;
  for (const WordData& word : level.Words()) {
    order.push_back(word.Word);
  }
  return order;
}

TEST(LevelDataTest, NothingIsParsedUntilFirstUse) {
  LevelData level(ListLevel("l1", {"TEA"}));
  EXPECT_FALSE(level.IsLoaded());
  // Id() needs the content, so this call runs the parse; the constructor has only taken the text.
  EXPECT_EQ(level.Id(), "l1");
  EXPECT_TRUE(level.IsLoaded());
}

TEST(LevelDataTest, WordsSortShorterFirstThenAlphabetically) {
  const LevelData level(ListLevel("l1", {"TEA", "AT", "EAT"}));
  EXPECT_EQ(WordOrder(level), (std::vector<std::string>{"AT", "EAT", "TEA"}));
}

// Words are compared without case first, so both spellings of bat precede those of tab. Case then
// decides from the left: Tab goes before TAB because its second letter is the lower-case one.
TEST(LevelDataTest, LetterCaseOnlyBreaksTiesWithLowerCaseFirst) {
  const LevelData level(ListLevel("l1", {"Tab", "bat", "TAB", "tab", "Bat"}));
  EXPECT_EQ(WordOrder(level), (std::vector<std::string>{"bat", "Bat", "tab", "Tab", "TAB"}));
}

TEST(LevelDataTest, EndCellsFollowTheOrientation) {
  // The end cell is start + length - 1 along the word, and the other index stays put. DOWN goes
  // from row 2 to 2 + 4 - 1 = 5; SIDE goes from column 4 to 7, the last column of the 8.
  const LevelData level(GridLevel("g1", 8, 8, {{"DOWN", true, 2, 1}, {"SIDE", false, 2, 4}}));
  const WordData* down = level.GetLevelWordData("DOWN");
  const WordData* side = level.GetLevelWordData("SIDE");
  ASSERT_NE(down, nullptr);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(down->BoardRowEndIndex, 5);
  EXPECT_EQ(down->BoardColEndIndex, 1);
  EXPECT_EQ(side->BoardRowEndIndex, 2);
  EXPECT_EQ(side->BoardColEndIndex, 7);
}

TEST(LevelDataTest, HorizontalFourLetterWordAtRowTwoColumnOneEndsAtColumnFour) {
  const LevelData level(GridLevel("g1", 6, 6, {{"SIDE", false, 2, 1}}));
  // at(0) throws on an empty list, so a level that failed to load fails the test instead of
  // reading past the end.
  const WordData& side = level.Words().at(0);
  EXPECT_EQ(side.BoardRowEndIndex, 2);
  EXPECT_EQ(side.BoardColEndIndex, 4);
}

TEST(LevelDataTest, TextLookupIgnoresLetterCase) {
  const LevelData level(ListLevel("l1", {"TEA", "AT", "EAT"}));
  const WordData* eat = level.GetLevelWordData("Eat");
  ASSERT_NE(eat, nullptr);
  EXPECT_EQ(eat->Word, "EAT");
  // The whole word has to match; sharing its first three letters with TEA is not enough.
  EXPECT_EQ(level.GetLevelWordData("TEAS"), nullptr);
}

TEST(LevelDataTest, CrossingCellLookupReturnsTheFirstWordInWordOrder) {
  // CATS across row 0; ACT down from its A. (0, 1) is shared; ACT comes first (shorter).
  const LevelData level(puzzle_test::SampleLevel("sample_grid.json"));
  ASSERT_TRUE(level.IsAvailable()) << level.LoadError();
  // Starts at a value that is no letter index, so the 0 expected below must have been written by
  // the lookup.
  int letter = -1;
  const WordData* shared = level.GetLevelWordData(0, 1, letter);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->Word, "ACT");
  EXPECT_EQ(letter, 0);
  // Naming the orientation chooses between crossing words: the same cell now gives CATS, where it
  // holds letter 1 instead of ACT's letter 0.
  const WordData* across = level.GetLevelWordData(false, 0, 1);
  ASSERT_NE(across, nullptr);
  EXPECT_EQ(across->Word, "CATS");
  EXPECT_EQ(across->LetterIndexAt(0, 1), 1);
  // SAT runs down column 3 from the S of CATS, so row 2 holds its letter 2.
  const WordData* lower = level.GetLevelWordData(2, 3, letter);
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(lower->Word, "SAT");
  EXPECT_EQ(letter, 2);
}

TEST(LevelDataTest, ACellOfNoWordFindsNothingAndResetsTheLetterIndex) {
  const LevelData level(puzzle_test::SampleLevel("sample_grid.json"));
  // A miss overwrites the index with 0, which is also the index of a first letter. Callers must
  // therefore test the pointer, not the index.
  int letter = 7;
  EXPECT_EQ(level.GetLevelWordData(1, 0, letter), nullptr);
  EXPECT_EQ(letter, 0);
  // Cell (0, 0) belongs only to the horizontal CATS, so asking for a vertical word there misses.
  EXPECT_EQ(level.GetLevelWordData(true, 0, 0), nullptr);
}

TEST(LevelDataTest, SampleGridReadsEveryKey) {
  const LevelData level(puzzle_test::SampleLevel("sample_grid.json"));
  EXPECT_EQ(level.Id(), "sample_grid");
  EXPECT_EQ(level.LevelType(), LevelData::Type::Grid);
  EXPECT_EQ(level.Letters(), "TSAC");
  EXPECT_EQ(level.BoardRows(), 3);
  EXPECT_EQ(level.BoardCols(), 4);
  // Length outranks the alphabet here: CATS would stand between ACT and SAT, but its fourth letter
  // puts it last. The indices 0 and 1 used below rely on this order.
  EXPECT_EQ(WordOrder(level), (std::vector<std::string>{"ACT", "SAT", "CATS"}));
  const WordData& act = level.Words()[0];
  EXPECT_TRUE(act.IsVerticalOnBoard);
  EXPECT_TRUE(act.AwardCoins);
  EXPECT_EQ(act.CoinIndices, std::vector<int>{2});
  EXPECT_FALSE(level.Words()[1].AwardCoins);
}

// The text carries every grid key with a non-default value, so zeros and an empty coin list show
// that type 1 skips them. awardCoins is still read, as it is no grid key.
TEST(LevelDataTest, ListLevelsReadNoPositionsGridSizeOrCoins) {
  const std::string text = R"({"id":"l","type":1,"letters":"TEA","rowCount":4,"colCount":5,
    "words":[{"word":"TEA","awardCoins":true,"vertical":true,"rowIndex":3,"colIndex":2,
              "coinIndices":[0,1]}]})";
  const LevelData level(text);
  ASSERT_TRUE(level.IsAvailable()) << level.LoadError();
  EXPECT_EQ(level.BoardRows(), 0);
  EXPECT_EQ(level.BoardCols(), 0);
  const WordData& tea = level.Words().at(0);
  EXPECT_FALSE(tea.IsVerticalOnBoard);
  EXPECT_EQ(tea.BoardRowStartIndex, 0);
  EXPECT_EQ(tea.BoardColStartIndex, 0);
  EXPECT_TRUE(tea.CoinIndices.empty());
  EXPECT_TRUE(tea.AwardCoins);
}

TEST(LevelDataTest, WholeNumbersWrittenWithAFractionReadAsIntegers) {
  // The type 0.0 must count as 0 for the positions to be read at all. 1.0 gives row 1, while 0.5
  // is no whole number and gives column 0.
  const LevelData level(R"({"id":"g","type":0.0,"rowCount":3.0,"colCount":4,"words":[
    {"word":"CAT","rowIndex":1.0,"colIndex":0.5}]})");
  ASSERT_TRUE(level.IsAvailable()) << level.LoadError();
  EXPECT_EQ(level.BoardRows(), 3);
  EXPECT_EQ(level.Words().at(0).BoardRowStartIndex, 1);
  EXPECT_EQ(level.Words().at(0).BoardColStartIndex, 0);
}

TEST(LevelDataTest, MissingOrMistypedKeysReadAsDefaults) {
  // A number for letters and a 1 for awardCoins have the wrong JSON type, so they read as empty
  // and false. Neither makes the level unavailable.
  const LevelData level(
      R"({"id":"l","type":1,"letters":7,"words":[{"word":"AT","awardCoins":1}]})");
  ASSERT_TRUE(level.IsAvailable()) << level.LoadError();
  EXPECT_EQ(level.Letters(), "");
  EXPECT_FALSE(level.Words().at(0).AwardCoins);
}

struct DamagedLevel {
  const char* name;
  std::string text;
  // Only a part of the expected LoadError, so the wording around it may differ.
  const char* reason;
};

class DamagedLevelTest : public testing::TestWithParam<DamagedLevel> {};

TEST_P(DamagedLevelTest, IsUnavailableAndNamesItsFile) {
  // The second argument names the source of the text; it is used in the error, and no such file is
  // needed.
  const LevelData level(GetParam().text, "levels/broken.json");
  EXPECT_FALSE(level.IsAvailable());
  EXPECT_NE(level.LoadError().find("levels/broken.json"), std::string::npos) << level.LoadError();
  EXPECT_NE(level.LoadError().find(GetParam().reason), std::string::npos) << level.LoadError();
}

// The bounds are checked against the last letter: CATS from column 0 would end at column 3, while
// a 3-wide grid stops at 2. HugeGrid fails on its size although CAT would fit inside.
// StartNearIntMax begins at the largest 32-bit int, where adding the word length would overflow.
// Coins count letters from 0, so 3 is one past the T of CAT. Test names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLevelTest,
    testing::Values(
        DamagedLevel{"NotJson", "{\"id\": \"x\", ", "not a JSON object"},
        DamagedLevel{"Array", "[1, 2]", "not a JSON object"},
        DamagedLevel{"Empty", "", "not a JSON object"},
        DamagedLevel{"NoId", ListLevel("", {"AT"}), "no id"},
        DamagedLevel{"UnknownType", R"({"id":"x","type":2,"words":[]})", "unknown level type 2"},
        DamagedLevel{"RepeatedWord", ListLevel("x", {"AT", "AT"}), "repeats the word AT"},
        DamagedLevel{"EmptyWord", ListLevel("x", {"AT", ""}), "without letters"},
        DamagedLevel{"WordOffTheGrid", GridLevel("x", 3, 3, {{"CATS", false, 0, 0}}),
                     "outside its 3 x 3 grid"},
        DamagedLevel{"NegativeStart", GridLevel("x", 3, 3, {{"CAT", true, -1, 0}}), "outside"},
        DamagedLevel{"NoGridSize", GridLevel("x", 0, 0, {{"CAT", false, 0, 0}}), "outside"},
        DamagedLevel{"HugeGrid", GridLevel("x", 100000, 100000, {{"CAT", false, 0, 0}}),
                     "100000 x 100000 grid"},
        DamagedLevel{"StartNearIntMax", GridLevel("x", 3, 3, {{"CAT", false, 0, 2147483647}}),
                     "outside"},
        DamagedLevel{"CoinOffTheWord", GridLevel("x", 3, 3, {{"CAT", false, 0, 0, {3}}}),
                     "coin on letter 3 of CAT"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelDataTest, AnUnavailableFileStaysUnavailableWithoutParsing) {
  // Counts as loaded from the start, so the getters have nothing to parse and the given reason
  // stays in LoadError. Lookups then behave as on a level without words.
  const LevelData level = LevelData::Unavailable("levels/gone.json", "cannot be read");
  EXPECT_TRUE(level.IsLoaded());
  EXPECT_FALSE(level.IsAvailable());
  EXPECT_EQ(level.LoadError(), "level file levels/gone.json cannot be read");
  EXPECT_TRUE(level.Words().empty());
  EXPECT_EQ(level.GetLevelWordData("AT"), nullptr);
}

}  // namespace

/*
 * Checks the record of a player's progress in one level: found words, hint flags per word, the
 * character grid and the count of extra words. A fresh record takes its shape from a LevelData,
 * and a stored one is read from JSON without seeing any level. FitsLevel is the step that joins
 * the two, telling whether the flags and the grid read back have the shape the level calls for.
 * Damaged input is read as far as possible and then fails that check.
 */
#include "puzzle/data/level_save_data.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level_text.h"
#include "puzzle/data/level_data.h"
#include "puzzle/framework/utilities/utilities.h"

namespace {

using Lexigrid::LevelData;
using Lexigrid::LevelSaveData;
using puzzle_test::GridLevel;
using puzzle_test::ListLevel;
using quillon::JsonRecord;

// Gives the record as compact text with its keys in the order they were added, so a test can
// compare the exact output.
std::string Written(const LevelSaveData& record) {
  return quillon::Utilities::ConvertToJsonString(record.Save(), false);
}

TEST(LevelSaveDataTest, FreshThreeByThreeGridMarksOnlyTheWordsCells) {
  const LevelData level(GridLevel("g", 3, 3, {{"CAT", false, 1, 0}}));
  const LevelSaveData fresh(level);
  // 32 is the code of a space and marks a letter still hidden; 0 marks a cell that belongs to no
  // word. CAT starts at row 1, column 0 and fills that row.
  EXPECT_EQ(fresh.Save()["character_grid"], JsonRecord::parse("[[0,0,0],[32,32,32],[0,0,0]]"));
}

TEST(LevelSaveDataTest, FreshRecordHasOneFalseFlagPerLetterInWordOrder) {
  const LevelData level(ListLevel("l", {"TEA", "AT", "EAT"}));
  const LevelSaveData fresh(level);
  // Hints are written as a list of key and value pairs, which keeps the sorted word order: AT with
  // two flags, then EAT and TEA with three each.
  EXPECT_EQ(
      Written(fresh),
      R"({"found_words":[],"hint_indices":[{"key":"AT","value":[false,false]},)"
      R"({"key":"EAT","value":[false,false,false]},{"key":"TEA","value":[false,false,false]}],)"
      R"("character_grid":[],"extra_words":0})");
  EXPECT_TRUE(fresh.FitsLevel(level));
}

TEST(LevelSaveDataTest, ListLevelSavesAnEmptyCharacterGrid) {
  const LevelData level(ListLevel("l", {"AT"}));
  EXPECT_EQ(level.BoardRows(), 0);
  EXPECT_EQ(level.BoardCols(), 0);
  // With 0 rows there is nothing to mark, but the key is still written, as an empty array.
  EXPECT_EQ(LevelSaveData(level).Save()["character_grid"], JsonRecord::array());
}

TEST(LevelSaveDataTest, HasChangedByFoundWordsExtraWordsOrAnyHint) {
  const LevelData level(puzzle_test::SampleLevel("sample_grid.json"));
  // Each case below changes one thing on its own fresh record, so each has to be enough by itself.
  EXPECT_FALSE(LevelSaveData(level).HasChanged());
  LevelSaveData extraOnly(level);
  extraOnly.extraWords = 1;
  EXPECT_TRUE(extraOnly.HasChanged());
  LevelSaveData found(level);
  found.foundWords.push_back("ACT");
  EXPECT_TRUE(found.HasChanged());
  LevelSaveData hinted(level);
  // The pointer leads into the record, so the write changes its flags. Index 3 is the last of the
  // four letters of CATS.
  hinted.HintIndicesFor("CATS")->at(3) = true;
  EXPECT_TRUE(hinted.HasChanged());
}

TEST(LevelSaveDataTest, SavedRecordLoadsBackTheSame) {
  const LevelData level(puzzle_test::SampleLevel("sample_grid.json"));
  LevelSaveData played(level);
  // The word tas is not in the level, and the record must still fit it: found words take no part
  // in that check.
  played.foundWords = {"CATS", "tas"};
  played.extraWords = 1;
  played.HintIndicesFor("SAT")->at(2) = true;
  played.characterGrid[0] = {u'C', u'A', u'T', u'S'};
  played.characterGrid[2][3] = u'T';
  const std::string text = Written(played);

  // Only the text passes between the two records, as it would between two runs.
  const LevelSaveData loaded(JsonRecord::parse(text));
  EXPECT_EQ(loaded.foundWords, played.foundWords);
  EXPECT_EQ(loaded.hintIndicesUsed, played.hintIndicesUsed);
  EXPECT_EQ(loaded.characterGrid, played.characterGrid);
  EXPECT_EQ(loaded.extraWords, 1);
  // Writing the loaded record again must give the same text, so repeated loading and saving does
  // not alter it.
  EXPECT_EQ(Written(loaded), text);
  EXPECT_TRUE(loaded.FitsLevel(level));
}

TEST(LevelSaveDataTest, MissingKeysReadAsEmptyAndZero) {
  const LevelSaveData loaded(JsonRecord::parse(R"({"found_words":["AT"]})"));
  EXPECT_EQ(loaded.foundWords, std::vector<std::string>{"AT"});
  EXPECT_TRUE(loaded.hintIndicesUsed.empty());
  EXPECT_TRUE(loaded.characterGrid.empty());
  EXPECT_EQ(loaded.extraWords, 0);
}

TEST(LevelSaveDataTest, LoadingReplacesWhatTheRecordHeld) {
  const LevelData level(ListLevel("l", {"AT", "TEA"}));
  LevelSaveData record(level);
  record.foundWords = {"AT"};
  // The text has no found_words, which must clear the AT set above and not leave it standing.
  record.LoadSave(JsonRecord::parse(R"({"hint_indices":[{"key":"TEA","value":[true]}]})"));
  EXPECT_TRUE(record.foundWords.empty());
  ASSERT_EQ(record.hintIndicesUsed.size(), 1u);
  EXPECT_EQ(record.hintIndicesUsed[0].first, "TEA");
  EXPECT_FALSE(record.FitsLevel(level));  // AT has no flags, TEA one flag of three
}

// Holds a damaged text and the number of hint entries and grid rows that should be left after
// loading it.
struct DamagedRecord {
  const char* name;
  const char* json;
  size_t hintEntries;
  size_t gridRows;
};

class DamagedRecordTest : public testing::TestWithParam<DamagedRecord> {};

TEST_P(DamagedRecordTest, LoadsWhatIsSoundAndNoLongerFitsTheLevel) {
  // One row of three cells, so a fitting record needs three flags for CAT and a 1 x 3 grid.
  const LevelData level(GridLevel("g", 1, 3, {{"CAT", false, 0, 0}}));
  const LevelSaveData loaded(JsonRecord::parse(GetParam().json));
  EXPECT_EQ(loaded.hintIndicesUsed.size(), GetParam().hintEntries);
  EXPECT_EQ(loaded.characterGrid.size(), GetParam().gridRows);
  EXPECT_FALSE(loaded.FitsLevel(level));
}

// The first case tells the two hint entries apart: the first has two flags for three letters,
// while the second would have fitted. A row that is no array drops the whole grid, whereas a row
// that is only too short is kept and left for FitsLevel to refuse.
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedRecordTest,
    testing::Values(
        DamagedRecord{"RepeatedHintKeyKeepsTheFirst",
                      R"({"hint_indices":[{"key":"CAT","value":[true,false]},)"
                      R"({"key":"CAT","value":[true,true,true]}],"character_grid":[[32,32,32]]})",
                      1, 1},
        DamagedRecord{"RowThatIsNoArrayDropsTheGrid",
                      R"({"hint_indices":[{"key":"CAT","value":[false,false,false]}],)"
                      R"("character_grid":[[32,32,32],7]})",
                      1, 0},
        DamagedRecord{"GridOfTheWrongWidth",
                      R"({"hint_indices":[{"key":"CAT","value":[false,false,false]}],)"
                      R"("character_grid":[[32,32]]})",
                      1, 1},
        DamagedRecord{"NotAnObject", "[1,2,3]", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelSaveDataTest, CellCodesOutsideSixteenBitsReadAsHiddenLetters) {
  // 70000 is above 65535 and -1 below 0; the string and the fraction are no codes either. Each
  // becomes a space, so one bad cell costs neither the row nor the grid.
  const LevelSaveData loaded(JsonRecord::parse(R"({"character_grid":[[0,65,70000,-1,"A",66.5]]})"));
  const LevelSaveData::CharacterRow expected = {0, u'A', u' ', u' ', u' ', u' '};
  ASSERT_EQ(loaded.characterGrid.size(), 1u);
  EXPECT_EQ(loaded.characterGrid[0], expected);
}

}  // namespace

/*
 * Builds small crosswords from word lists with a seeded random source and checks their shape,
 * their repeatability and which words get in. The main grid is also written out as level text,
 * read back through LevelData and judged by LevelValidator. The block list is tested here too, on
 * entries given as plain words and as digests.
 */
#include "puzzle/generator/crossword_builder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../data/level_text.h"
#include "puzzle/data/level_data.h"
#include "puzzle/generator/block_list.h"
#include "puzzle/generator/level_validator.h"

namespace {

using Lexigrid::Crossword;
using Lexigrid::CrosswordBuilder;
using Lexigrid::SeededRandom;

// The built grid as a level file, so the validator judges it as the game reads it.
std::string AsLevel(const Crossword& grid, const std::string& letters) {
  std::vector<puzzle_test::Placed> words;
  for (const auto& p : grid.words) {
    words.push_back({p.word, p.vertical, p.row, p.col});
  }
  return puzzle_test::GridLevel("built", grid.rows, grid.cols, words, letters);
}

TEST(CrosswordBuilderTest, BuildsASoundCompactGridWithTheFirstWordAcross) {
  SeededRandom random(7);
  // Seven words are offered and six end up in the grid.
  const auto grid = CrosswordBuilder::Build({"STEAL", "TEAS", "SEAT", "LATE", "EAT", "TEA", "SLAT"},
                                            6, 40, random);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->words.size(), 6u);
  EXPECT_EQ(grid->words[0].word, "STEAL");
  EXPECT_FALSE(grid->words[0].vertical);
  EXPECT_LE(grid->rows, CrosswordBuilder::kMaxSide);
  EXPECT_LE(grid->cols, CrosswordBuilder::kMaxSide);
  EXPECT_GE(grid->Compactness(), 0.4);
  const Lexigrid::BlockList none;
  const auto problems =
      Lexigrid::LevelValidator(none).Check(Lexigrid::LevelData(AsLevel(*grid, "LSTEA")));
  // The streamed message is evaluated only on failure, so front() is never called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(CrosswordBuilderTest, TheSameSeedGivesTheSameGrid) {
  const std::vector<std::string> words = {"PLANETS", "PLANET", "PLANS", "SLANT", "PANTS",
                                          "LANE",    "STEP",   "NEST",  "PEN",   "TAN"};
  // Two generators with equal seeds, not one shared: the first build's draws would move a shared
  // one on.
  SeededRandom a(99);
  SeededRandom b(99);
  const auto first = CrosswordBuilder::Build(words, 8, 30, a);
  const auto second = CrosswordBuilder::Build(words, 8, 30, b);
  ASSERT_TRUE(first && second);
  ASSERT_EQ(first->words.size(), second->words.size());
  for (size_t i = 0; i < first->words.size(); ++i) {
    EXPECT_EQ(first->words[i].word, second->words[i].word);
    EXPECT_EQ(first->words[i].row, second->words[i].row);
    EXPECT_EQ(first->words[i].col, second->words[i].col);
    EXPECT_EQ(first->words[i].vertical, second->words[i].vertical);
  }
}

TEST(CrosswordBuilderTest, WordsSharingNoLetterAreLeftOut) {
  SeededRandom random(1);
  // DOG has no letter in common with CAT or ACT, so it can cross neither.
  const auto grid = CrosswordBuilder::Build({"CAT", "DOG", "ACT"}, 3, 10, random);
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->words.size(), 2u);
  EXPECT_EQ(grid->words[1].word, "ACT");
}

TEST(BlockListTest, BlocksEntriesAndTheirPluralsInAnyCase) {
  // The comment and blank lines do not count, and the carriage return and spaces are trimmed,
  // which leaves three entries.
  const auto list = Lexigrid::BlockList::FromText("# comment\n\nrat\r\n  box  \nbutt\n");
  EXPECT_EQ(list.size(), 3u);
  for (const char* word : {"rat", "RATS", "Box", "boxes", "butts"}) {
    EXPECT_TRUE(list.Blocks(word)) << word;
  }
  // Entries match whole words, so pirate passes although it contains rat. The plural of rat is
  // only rats, while box takes es.
  for (const char* word : {"art", "rated", "rates", "pirate", "butter", "boxer"}) {
    EXPECT_FALSE(list.Blocks(word)) << word;
  }
}

// "md5:" and the digest of "plum": the word and its plural are blocked as if spelt out.
TEST(BlockListTest, ADigestEntryBlocksItsWordAndPlural) {
  const auto list = Lexigrid::BlockList::FromText("rat\nmd5:3e042037287d6871eec3dbd48556b0b4\n");
  EXPECT_EQ(list.size(), 2u);
  for (const char* word : {"plum", "PLUMS", "rat"}) {
    EXPECT_TRUE(list.Blocks(word)) << word;
  }
  for (const char* word : {"plume", "plump", "lump", "md5:3e042037287d6871eec3dbd48556b0b4"}) {
    EXPECT_FALSE(list.Blocks(word)) << word;
  }
}

}  // namespace

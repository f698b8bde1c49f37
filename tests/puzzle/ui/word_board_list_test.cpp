/*
 * Starts levels on the list form of the word board and checks how words become columns, rows and
 * tiles. Start lays the words out under boardContainer; the tests then look tiles up by word or
 * count the container's children. Hints and shown words reveal letters, and the fixture's paid
 * list records the coins this brings. Tests of motion and scale step frames before they read a
 * position or size.
 */
#include "puzzle/ui/word_board_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "puzzle/ui/board_fixture.h"
#include "puzzle/utilities/scale_to_fit.h"

namespace {

using State = Lexigrid::WordBoardCell::State;

class WordBoardListTest : public lexigrid_testing::BoardFixture<Lexigrid::WordBoardList> {
 protected:
  // Distinct words, shortest first so the level keeps them in this order.
  static std::vector<std::string> Words(int count) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
      // The two letters count up in base 26: 0 gives WAA, 19 gives WAT and 27 would give WBB, so
      // no word repeats within the counts used here.
      words.push_back(std::string("W") + static_cast<char>('A' + i / 26) +
                      static_cast<char>('A' + i % 26));
    }
    return words;
  }
  // How many rows each column of the laid-out board holds.
  std::vector<int> LaidOutColumns() const {
    std::vector<int> rows;
    engine::GameObject* container = board->boardContainer->gameObject();
    for (size_t i = 0; i < container->childCount(); ++i) {
      rows.push_back(static_cast<int>(container->GetChild(i)->childCount()));
    }
    return rows;
  }
};

struct Columns {
  int words;
  std::vector<int> sizes;
};

class ListColumnsTest : public WordBoardListTest, public ::testing::WithParamInterface<Columns> {};

TEST_P(ListColumnsTest, WordsSpreadOverColumnsWithTheSurplusInTheFirst) {
  // Asked before a level starts, so the word count alone decides: 20 words over three columns make
  // 6 each with 2 left over, and the first two columns take 7. The laid-out board must then agree.
  EXPECT_EQ(board->ColumnSizes(GetParam().words), GetParam().sizes);
  Start(puzzle_test::ListLevel("list", Words(GetParam().words), "WAB"));
  EXPECT_EQ(LaidOutColumns(), GetParam().sizes);
}

INSTANTIATE_TEST_SUITE_P(Levels, ListColumnsTest,
                         ::testing::Values(Columns{7, {4, 3}}, Columns{12, {4, 4, 4}},
                                           Columns{20, {7, 7, 6}}, Columns{3, {3}}));

TEST_F(WordBoardListTest, EachWordIsARowOfTilesInWordOrderWithItsIndices) {
  Start(puzzle_test::SampleLevel("sample_list.json"));  // word order AT, EAT, TEA
  const std::vector<Lexigrid::WordBoardCell*> eat = board->GetWordGridCells(Word("EAT"));
  ASSERT_EQ(eat.size(), 3u);
  EXPECT_EQ(eat[2]->letterText->text(), "T");
  // EAT comes second in word order, hence row 1; its third letter sits in column 2.
  EXPECT_EQ(eat[2]->Row, 1);
  EXPECT_EQ(eat[2]->Col, 2);
  EXPECT_EQ(eat[0]->letterBackground->color(), kPackColor);
  EXPECT_EQ(States("AT"), (std::vector<State>{State::Blank, State::Blank}));
}

TEST_F(WordBoardListTest, CoinWordsCarryACoinOnEveryLetterEvenWhenReplayed) {
  levelCompleted = true;
  Start(puzzle_test::SampleLevel("sample_list.json"));
  EXPECT_EQ(Coins("TEA"), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Coins("AT"), (std::vector<bool>{false, false}));
  board->ShowLetterForHint(Word("TEA"), 1);
  board->ShowWord(Word("TEA"));
  // The hint pays for one letter, so showing the whole word pays only the 2 coins left, not 3.
  EXPECT_EQ(paid, (std::vector<int>{1, 2}));
}

TEST_F(WordBoardListTest, AWordNotOnTheBoardHasNoTilesAndRevealsNothing) {
  Start(puzzle_test::SampleLevel("sample_list.json"));
  Lexigrid::WordData stranger;
  stranger.Word = "ZZZ";
  EXPECT_TRUE(board->GetWordGridCells(stranger).empty());
  board->ShowWord(stranger);
  board->ShowLetterForHint(stranger, 0);
  EXPECT_TRUE(paid.empty());
}

TEST_F(WordBoardListTest, AHorizontalWordShakesUpAndDown) {
  Start(puzzle_test::SampleLevel("sample_list.json"));
  board->ShakeWord(Word("EAT"));
  StepFrames(1, 0.05f);
  const std::vector<Lexigrid::WordBoardCell*> tiles = board->GetWordGridCells(Word("EAT"));
  // Neighbouring tiles swing opposite ways, +10 and -10, while x stays at rest.
  EXPECT_NEAR(tiles[0]->RectT()->anchoredPosition().y, 10.0f, 1e-3f);
  EXPECT_NEAR(tiles[1]->RectT()->anchoredPosition().y, -10.0f, 1e-3f);
  EXPECT_NEAR(tiles[0]->RectT()->anchoredPosition().x, 0.0f, 1e-3f);
}

TEST_F(WordBoardListTest, ALongListShrinksToTheBoardButAShortOneKeepsItsSize) {
  Start(puzzle_test::ListLevel("long", Words(20), "WAB"));
  StepFrames(2);
  const float longScale = board->boardContainer->localScale().x;
  EXPECT_LT(longScale, 1.0f);
  // The rect is the size before scaling, so it is multiplied by the scale before it is held
  // against the 600 by 400 space.
  EXPECT_LE(board->boardContainer->rect().height * longScale, 400.0f + 1e-3f);
  EXPECT_LE(board->boardContainer->rect().width * longScale, 600.0f + 1e-3f);
  // The same container serves both levels, so the long list's smaller scale must not linger.
  Start(puzzle_test::ListLevel("short", Words(1), "WAB"));
  StepFrames(2);
  EXPECT_FLOAT_EQ(board->boardContainer->localScale().x, 1.0f);
}

TEST_F(WordBoardListTest, ReplayingTheLargestLevelMakesNoNewObjects) {
  Start(puzzle_test::ListLevel("long", Words(20), "WAB"));
  const size_t cells = board->wordBoardCellPool->instantiatedObjects.size();
  const size_t rows = board->rowContainerPool->instantiatedObjects.size();
  // Passing through a smaller level and back must reuse the copies already made, so the counts
  // stay as they were.
  Start(puzzle_test::SampleLevel("sample_list.json"));
  Start(puzzle_test::ListLevel("long", Words(20), "WAB"));
  EXPECT_EQ(board->wordBoardCellPool->instantiatedObjects.size(), cells);
  EXPECT_EQ(board->rowContainerPool->instantiatedObjects.size(), rows);
  EXPECT_EQ(board->cellContainerPool->instantiatedObjects.size(), cells);
  EXPECT_EQ(board->columnContainerPool->instantiatedObjects.size(), 10u);
}

}  // namespace

/*
 * Exercises the grid board from level setup through hints, found words, coin payments and shakes
 * to clearing. Tests load a level with Start, call the board's reveal methods and then read tile
 * states, coins and recorded payments through the fixture. A tile where words cross is one shared
 * object, so what one word does to it shows up in the other word as well. Tests of animated
 * changes step frames to look part way or at the end, while tile states and payments can be read
 * at once.
 */
#include "puzzle/ui/word_board_grid.h"

#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "puzzle/ui/board_fixture.h"

namespace {

using puzzle_test::GridLevel;
using puzzle_test::Placed;
using State = Lexigrid::WordBoardCell::State;

// Fixes the fixture's board type to the grid board.
class WordBoardGridTest : public lexigrid_testing::BoardFixture<Lexigrid::WordBoardGrid> {};

struct Sizing {
  int rows;
  int cols;
  float cellSize;
};

// Adds the size parameter to the same fixture, so the sizing cases can also start real levels.
class GridSizingTest : public WordBoardGridTest, public ::testing::WithParamInterface<Sizing> {};

TEST_P(GridSizingTest, CellsFitTheBoardBothWaysAndNeverPassTheLargestSize) {
  const Sizing sizing = GetParam();
  // The expected sizes fit gaps of 10 between cells. For 4 rows by 6 columns the width gives (600
  // - 50) / 6 = 91.67 and the height (400 - 30) / 4 = 92.5, so the width decides. For 2 by 2 the
  // height gives (400 - 10) / 2 = 195. A single cell could fill 400 but stops at 200.
  EXPECT_NEAR(board->GridCellSize({600.0f, 400.0f}, sizing.rows, sizing.cols), sizing.cellSize,
              0.01f);
  // The same through a level of that size on the 600 × 400 board.
  Start(GridLevel("sized", sizing.rows, sizing.cols, {{"A", false, 0, 0}}, "A"));
  EXPECT_NEAR(board->gridCellSize, sizing.cellSize, 0.01f);
  auto* grid = board->boardContainer->gameObject()->GetComponent<engine::ui::GridLayoutGroup>();
  EXPECT_EQ(grid->constraintCount(), sizing.cols);
  EXPECT_NEAR(grid->cellSize().x, sizing.cellSize, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Boards, GridSizingTest,
                         ::testing::Values(Sizing{4, 6, 550.0f / 6.0f},  // the width bound
                                           Sizing{2, 2, 195.0f},         // the height bound
                                           Sizing{1, 1, 200.0f}));       // the largest size

TEST_F(WordBoardGridTest, PlacementsRunRowByRowFromTheTopLeftAndTilesKnowTheirCells) {
  Start(puzzle_test::SampleLevel("sample_grid.json"));
  ASSERT_EQ(board->cellPlacements.size(), 3u);
  ASSERT_EQ(board->cellPlacements[0].size(), 4u);
  EXPECT_EQ(board->cellPlacements[1][2]->gameObject()->name, "cell_1_2");
  // Children run row by row, so row 1, column 2 of a four-column grid is child 1 * 4 + 2 = 6. The
  // layout depends on this order.
  EXPECT_EQ(board->boardContainer->gameObject()->GetChild(6)->name, "cell_1_2");
  Lexigrid::WordBoardCell* t = board->wordBoardCells[2][1].get();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->letterText->text(), "T");
  EXPECT_FALSE(t->letterText->gameObject()->activeSelf()) << "a blank tile hides its letter";
  EXPECT_EQ(t->Row, 2);
  EXPECT_EQ(t->Col, 1);
  // A cell without a letter still has its placement, which holds its space in the layout, but no
  // tile, so code that walks the tiles must expect null.
  EXPECT_EQ(board->wordBoardCells[1][0].get(), nullptr) << "no word passes (1, 0)";
  // Tiles are scaled and not resized: the template is 120 units wide, so the scale is the cell
  // size over 120.
  EXPECT_FLOAT_EQ(t->RectT()->localScale().x, board->gridCellSize / 120.0f);
  EXPECT_EQ(t->letterBackground->color(), kPackColor);
  std::vector<std::pair<int, int>> clicks;
  board->OnWordBoardCellClicked = [&](int row, int col) { clicks.emplace_back(row, col); };
  // The click reports the tile's own row and column, so these must be set again whenever a tile is
  // placed.
  t->OnClick();
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(WordBoardGridTest, ACrossingTileKeepsTheCoinAnotherWordGaveIt) {
  // ACT gives its A a coin; CATS crosses it at its own index 1, which has none.
  Start(GridLevel("cross", 3, 4, {{"CATS", false, 0, 0, {}}, {"ACT", true, 0, 1, {0}}}, "CATS"));
  // Both words read the same A, which is index 1 in CATS and index 0 in ACT. The coin must survive
  // whichever word is laid out first.
  EXPECT_EQ(Coins("CATS"), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(Coins("ACT"), (std::vector<bool>{true, false, false}));
}

TEST_F(WordBoardGridTest, AHintedCoinPaysAtOnceAndNotAgainWhenItsWordIsFound) {
  Start(puzzle_test::SampleLevel("sample_grid.json"));
  board->ShowLetterForHint(Word("ACT"), 2);  // its coin tile
  EXPECT_EQ(paid, std::vector<int>{1});
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].from, 100);
  // The board pays 1 with the multiplier and the fixture's hook doubles it, so the flight ends at
  // 102 while paid holds 1.
  EXPECT_EQ(flights[0].to, 102);
  EXPECT_EQ(States("ACT"), (std::vector<State>{State::Blank, State::Blank, State::Hint}));
  // The coin leaves the tile as it is paid, and that prevents a second payment when the word is
  // found.
  EXPECT_EQ(Coins("ACT"), (std::vector<bool>{false, false, false}));
  board->ShowWord(Word("ACT"));
  EXPECT_EQ(paid, std::vector<int>{1}) << "ACT has no other coin";
  EXPECT_EQ(States("ACT"), (std::vector<State>{State::Found, State::Found, State::Found}));
}

// CATS has coins on indices 0 and 3. The hint pays for the first, so finding the word pays only
// for the other, with one coin in flight.
TEST_F(WordBoardGridTest, APartlyHintedWordPaysOnlyForItsBlankCoinTiles) {
  Start(GridLevel("two coins", 1, 4, {{"CATS", false, 0, 0, {0, 3}}}, "CATS"));
  board->ShowLetterForHint(Word("CATS"), 0);
  board->ShowWord(Word("CATS"));
  EXPECT_EQ(paid, (std::vector<int>{1, 1}));
  ASSERT_EQ(flights.size(), 2u);
  EXPECT_EQ(flights[1].coins, 1);
}

TEST_F(WordBoardGridTest, AHintedTileAnimatesFromHintToFound) {
  Start(GridLevel("one", 1, 3, {{"CAT", false, 0, 0}}, "CAT"));
  board->ShowLetterForHint(Word("CAT"), 1);
  // Lets the hint animation finish, so the next one starts from the settled hint colour.
  StepSeconds(1.0);
  Lexigrid::WordBoardCell* a = board->GetWordGridCells(Word("CAT"))[1];
  EXPECT_EQ(a->letterText->color(), a->normalTextColor);
  board->ShowWord(Word("CAT"));
  StepFrames(4);
  // Part way the letter is between its hint and found colours and the background fades in.
  EXPECT_GT(a->letterText->color().r, a->normalTextColor.r);
  EXPECT_LT(a->letterText->color().r, a->foundTextColor.r);
  EXPECT_LT(a->letterBackground->color().a, 1.0f);
  EXPECT_FLOAT_EQ(a->letterText->rectTransform()->localScale().x, 1.0f)
      << "a hinted letter does not grow again";
  StepSeconds(1.0);
  EXPECT_EQ(a->letterText->color(), a->foundTextColor);
  EXPECT_FLOAT_EQ(a->letterBackground->color().a, 1.0f);
}

TEST_F(WordBoardGridTest, FoundTilesIgnoreLaterHints) {
  Start(puzzle_test::SampleLevel("sample_grid.json"));
  board->ShowWord(Word("CATS"));
  // Drops what CATS may have paid, so a payment seen below could only come from the hint.
  paid.clear();
  board->ShowLetterForHint(Word("ACT"), 0);  // the A that CATS shares
  EXPECT_EQ(States("ACT")[0], State::Found);
  EXPECT_TRUE(paid.empty());
}

TEST_F(WordBoardGridTest, ACompletedLevelIsReplayedWithoutCoins) {
  // Set before Start, because the coins are already missing once the level is set up.
  levelCompleted = true;
  Start(puzzle_test::SampleLevel("sample_grid.json"));
  EXPECT_EQ(Coins("CATS"), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(Coins("ACT"), (std::vector<bool>{false, false, false}));
  board->ShowWord(Word("CATS"));
  EXPECT_TRUE(paid.empty());
}

TEST_F(WordBoardGridTest, WithoutAnimationRevealsChangeTilesAtOnce) {
  // Also switched off before Start, so that no tile of this level is animated.
  board->animateInCells = false;
  Start(puzzle_test::SampleLevel("sample_grid.json"));
  board->ShowWord(Word("SAT"));
  Lexigrid::WordBoardCell* s = board->GetWordGridCells(Word("SAT"))[0];
  EXPECT_EQ(s->letterText->color(), s->foundTextColor);
  EXPECT_TRUE(s->letterBackground->enabled());
  // An animation would have left its component on the letter; finding none shows that the colour
  // was set directly.
  EXPECT_EQ(s->letterText->gameObject()->GetComponent<Lexigrid::UIAnimation>(), nullptr);
}

TEST_F(WordBoardGridTest, ARestoredLevelShowsItsProgressAtOnceWithoutPaying) {
  const Lexigrid::LevelData data(puzzle_test::SampleLevel("sample_grid.json"));
  // The record is built from a separate copy of the same level text and matched to the board's
  // words by their text.
  auto record = std::make_shared<Lexigrid::LevelSaveData>(data);
  record->foundWords = {"CATS"};
  (*record->HintIndicesFor("ACT"))[2] = true;
  Start(puzzle_test::SampleLevel("sample_grid.json"), record);
  EXPECT_EQ(States("CATS"),
            (std::vector<State>{State::Found, State::Found, State::Found, State::Found}));
  // The A is found through the crossing with CATS though ACT itself isn't, the C has no progress,
  // and the saved hint shows on the T.
  EXPECT_EQ(States("ACT"), (std::vector<State>{State::Found, State::Blank, State::Hint}));
  EXPECT_EQ(States("SAT"), (std::vector<State>{State::Found, State::Blank, State::Blank}));
  // These coins were dealt with when the progress was made; paying on restore would pay again at
  // each reload.
  EXPECT_TRUE(paid.empty());
  // A restored hint must appear in its final look, so no animation may have been started on its
  // letter.
  EXPECT_EQ(board->GetWordGridCells(Word("ACT"))[2]
                ->letterText->gameObject()
                ->GetComponent<Lexigrid::UIAnimation>(),
            nullptr);
}

TEST_F(WordBoardGridTest, AVerticalWordShakesSidewaysInAlternatingDirectionsAndSettles) {
  Start(puzzle_test::SampleLevel("sample_grid.json"));
  board->ShakeWord(Word("ACT"));
  const std::vector<Lexigrid::WordBoardCell*> tiles = board->GetWordGridCells(Word("ACT"));
  StepFrames(1, 0.05f);
  EXPECT_NEAR(tiles[0]->RectT()->anchoredPosition().x, 10.0f, 1e-3f);
  // Neighbouring tiles swing opposite ways: while the first is 10 units right, the second is 10
  // units left.
  EXPECT_NEAR(tiles[1]->RectT()->anchoredPosition().x, -10.0f, 1e-3f);
  // The shake runs across the word, so a vertical word moves in x only.
  EXPECT_NEAR(tiles[0]->RectT()->anchoredPosition().y, 0.0f, 1e-3f);
  StepFrames(1, 0.05f);
  EXPECT_NEAR(tiles[0]->RectT()->anchoredPosition().x, -10.0f, 1e-3f);
  // Makes eight frames, 0.4 seconds in all, by when the tiles must rest exactly on their cells
  // again.
  StepFrames(6, 0.05f);
  for (Lexigrid::WordBoardCell* tile : tiles) {
    EXPECT_NEAR(tile->RectT()->anchoredPosition().x, 0.0f, 1e-3f);
  }
}

TEST_F(WordBoardGridTest, ClearReturnsEverythingAndTheNextLevelReusesThePooledTiles) {
  Start(puzzle_test::SampleLevel("sample_grid.json"));
  // The pools list the objects they have created, so an unchanged length after the second Start
  // proves that nothing new was made.
  const size_t cellsMade = board->wordBoardCellPool->instantiatedObjects.size();
  const size_t placementsMade = board->cellPlacementPool->instantiatedObjects.size();
  board->Clear();
  EXPECT_TRUE(board->wordBoardCells.empty());
  // Placements must leave the container, or the next level's cells would be laid out behind the
  // old ones.
  EXPECT_EQ(board->boardContainer->gameObject()->childCount(), 0u);
  Start(puzzle_test::SampleLevel("sample_grid.json"));
  EXPECT_EQ(board->wordBoardCellPool->instantiatedObjects.size(), cellsMade);
  EXPECT_EQ(board->cellPlacementPool->instantiatedObjects.size(), placementsMade);
  // Reused tiles have to come up blank, whatever they showed before.
  EXPECT_EQ(States("CATS"),
            (std::vector<State>{State::Blank, State::Blank, State::Blank, State::Blank}));
}

}  // namespace

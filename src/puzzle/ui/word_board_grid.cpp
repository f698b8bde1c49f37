/*
 * Builds the crossword board from two pools, one of empty square placements and one of letter
 * tiles. Initialize makes the pools and the grid container and has to run before Setup, which
 * takes objects from both. Setup then clears the old level, sizes the squares, fills the grid with
 * placements, puts tiles where words run and shows earlier progress. cellPlacements and
 * wordBoardCells are both indexed by row and then column; the first decides what lies on the
 * board, the second finds a word's tiles.
 */
#include "puzzle/ui/word_board_grid.h"

#include <algorithm>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"

namespace Lexigrid {
namespace {

using engine::ui::ContentSizeFitter;
using engine::ui::GridLayoutGroup;

// The cell `i` letters along a word from its start cell.
glm::ivec2 CellOf(const WordData& word, int i) {
  // The result holds the row in x and the column in y. For a vertical word starting at row 2,
  // column 3, letter 1 is at (3, 3); for a horizontal one it is at (2, 4).
  return word.IsVerticalOnBoard ? glm::ivec2(word.BoardRowStartIndex + i, word.BoardColStartIndex)
                                : glm::ivec2(word.BoardRowStartIndex, word.BoardColStartIndex + i);
}

}  // namespace

void WordBoardGrid::Initialize() {
  cellPlacements.clear();
  wordBoardCells.clear();
  engine::ui::RectTransform* placementTemplate =
      engine::ui::RectTransform::Create("cell_template", transform());
  placementTemplate->gameObject()->SetActive(false);
  engine::Transform* poolContainer = ObjectPool::CreatePoolContainer(transform(), "pool_container");
  cellPlacementPool = std::make_unique<ObjectPool>(placementTemplate->gameObject(),
                                                   kInitialPoolSize, poolContainer);
  // With no template set, this pool gets null and each request for a tile gives null, so the board
  // has placements but no letters.
  wordBoardCellPool = std::make_unique<ObjectPool>(
      wordBoardCellTemplate ? wordBoardCellTemplate->gameObject() : nullptr, kInitialPoolSize,
      poolContainer);
  engine::ui::RectTransform* container =
      engine::ui::RectTransform::Create("board_container", transform());
  container->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* grid = container->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
  grid->SetStartAxis(GridLayoutGroup::Axis::Horizontal);
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  // The fitter follows the grid's preferred size, so the container takes the size of whatever rows
  // and columns a level needs.
  auto* fitter = container->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  boardContainer = container;
}

void WordBoardGrid::Setup(const ActiveLevel& level) {
  // Clearing comes before the data check, so a level without data leaves an empty board and not
  // the previous level's tiles.
  Clear();
  if (!level.levelData) {
    return;
  }
  const int rows = level.levelData->BoardRows();
  const int cols = level.levelData->BoardCols();
  // The order matters: tiles are scaled by gridCellSize, CreateWordCells needs the placements for
  // its bounds and parents, and progress can only be shown on tiles that exist.
  SizeGrid(rows, cols);
  CreatePlacements(rows, cols);
  CreateWordCells(level);
  ShowFoundWords(level);
}

float WordBoardGrid::GridCellSize(glm::vec2 boardSize, int rows, int cols) const {
  if (rows <= 0 || cols <= 0) {
    return 0.0f;
  }
  // The gaps are taken off before dividing. A 500 × 430 board with 4 rows, 5 columns and spacing
  // 10 gives (430 − 30) ÷ 4 = 100 by height and (500 − 40) ÷ 5 = 92 by width, so the side is 92
  // when maxCellSize is 200.
  const float byHeight =
      (boardSize.y - cellSpacing * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  const float byWidth =
      (boardSize.x - cellSpacing * static_cast<float>(cols - 1)) / static_cast<float>(cols);
  // On a very small board the gaps alone can exceed the space and turn the quotient negative; the
  // side then becomes 0.
  return std::max(0.0f, std::min({maxCellSize, byHeight, byWidth}));
}

void WordBoardGrid::SizeGrid(int rows, int cols) {
  const engine::ui::Rect& board = RectT()->rect();
  gridCellSize = GridCellSize({board.width, board.height}, rows, cols);
  if (auto* grid = boardContainer ? boardContainer->gameObject()->GetComponent<GridLayoutGroup>()
                                  : nullptr) {
    grid->SetConstraintCount(std::max(cols, 1));
    grid->SetSpacing({cellSpacing, cellSpacing});
    grid->SetCellSize({gridCellSize, gridCellSize});
  }
}

void WordBoardGrid::CreatePlacements(int rows, int cols) {
  cellPlacements.assign(static_cast<size_t>(std::max(rows, 0)), {});
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      // Placements are taken row by row to match the container's fill, which starts in the upper
      // left corner and runs horizontally.
      engine::GameObject* placement = cellPlacementPool->GetObject(boardContainer.get());
      if (placement == nullptr) {
        continue;
      }
      placement->name = "cell_" + std::to_string(row) + "_" + std::to_string(col);
      cellPlacements[static_cast<size_t>(row)].emplace_back(
          engine::ui::RectTransform::Of(placement));
    }
  }
}

void WordBoardGrid::CreateWordCells(const ActiveLevel& level) {
  const LevelData& levelData = *level.levelData;
  // Entries start empty, and an entry stays empty where no word passes; CreateWordGridCell uses
  // that to tell a new tile from a crossing.
  wordBoardCells.assign(cellPlacements.size(), std::vector<engine::Ref<WordBoardCell>>(
                                                   static_cast<size_t>(levelData.BoardCols())));
  const bool completed = coins.IsLevelCompleted && coins.IsLevelCompleted(levelData);
  const glm::vec4 packColor = level.packInfo != nullptr ? level.packInfo->color : glm::vec4(1.0f);
  for (const WordData& word : levelData.Words()) {
    for (int i = 0; i < word.Length(); ++i) {
      const glm::ivec2 at = CellOf(word, i);
      WordBoardCell* cell = CreateWordGridCell(at.x, at.y);
      if (cell == nullptr) {
        continue;
      }
      cell->letterText->SetText(std::string(1, word.Word[static_cast<size_t>(i)]));
      cell->letterBackground->SetColor(packColor);
      // At a crossing this runs once per word. If the first word gave the tile a coin, the second
      // skips this block and cannot clear it; if the first gave none, the second may still add
      // one.
      if (!cell->HasCoin) {
        const bool coinHere = std::find(word.CoinIndices.begin(), word.CoinIndices.end(), i) !=
                              word.CoinIndices.end();
        cell->HasCoin = coinHere && !completed;
        cell->SetCoinShown(cell->HasCoin);
      }
    }
  }
}

bool WordBoardGrid::InGrid(int row, int col) const {
  // The row is checked first because the column test indexes that row's vector.
  return row >= 0 && row < static_cast<int>(cellPlacements.size()) && col >= 0 &&
         col < static_cast<int>(cellPlacements[static_cast<size_t>(row)].size());
}

WordBoardCell* WordBoardGrid::CreateWordGridCell(int row, int col) {
  if (!InGrid(row, col)) {
    return nullptr;  // the level's reader refuses such words; nothing to draw
  }
  engine::Ref<WordBoardCell>& entry =
      wordBoardCells[static_cast<size_t>(row)][static_cast<size_t>(col)];
  // A crossing returns the tile as it is, before the resets below could wipe the coin an earlier
  // word gave it.
  if (entry) {
    return entry.get();
  }
  auto* placement = cellPlacements[static_cast<size_t>(row)][static_cast<size_t>(col)].get();
  auto* cell = wordBoardCellPool->GetObject<WordBoardCell>(placement);
  if (cell == nullptr) {
    return nullptr;
  }
  cell->Row = row;
  cell->Col = col;
  // A reused tile may still carry its last level's coin flag, and CreateWordCells would then skip
  // setting the coin for this level.
  cell->HasCoin = false;
  cell->OnCellClicked = CellClickForwarder();
  cell->SetState(WordBoardCell::State::Blank);
  const engine::ui::Rect& own = cell->RectT()->rect();
  const float side = std::max(own.width, own.height);
  // The longer side is fitted to the square. A 150 × 120 tile in a cell of 75 gets scale 0.5 and
  // shows as 75 × 60; a tile with no size keeps scale 1.
  const float scale = side > 0.0f ? gridCellSize / side : 1.0f;
  cell->RectT()->SetLocalScale({scale, scale, 1.0f});
  cell->RectT()->SetAnchoredPosition({0.0f, 0.0f});
  // The tile may come back from an earlier level with a reveal still attached, which must not go
  // on changing the new letter.
  UIAnimation::DestroyAllAnimations(cell->letterText->gameObject());
  UIAnimation::DestroyAllAnimations(cell->letterBackground->gameObject());
  entry = cell;
  return cell;
}

std::vector<WordBoardCell*> WordBoardGrid::GetWordGridCells(const WordData& wordData) {
  std::vector<WordBoardCell*> cells;
  for (int i = 0; i < wordData.Length(); ++i) {
    const glm::ivec2 at = CellOf(wordData, i);
    // Letters off the grid or without a tile are left out, so the result can be shorter than the
    // word.
    if (InGrid(at.x, at.y)) {
      if (WordBoardCell* cell =
              wordBoardCells[static_cast<size_t>(at.x)][static_cast<size_t>(at.y)].get()) {
        cells.push_back(cell);
      }
    }
  }
  return cells;
}

void WordBoardGrid::Clear() {
  // Each pool knows only its own copies, so placements and tiles are returned separately. The null
  // tests let Clear run before Initialize.
  if (cellPlacementPool) {
    cellPlacementPool->ReturnAllObjectsToPool();
  }
  if (wordBoardCellPool) {
    wordBoardCellPool->ReturnAllObjectsToPool();
  }
  cellPlacements.clear();
  wordBoardCells.clear();
}

}  // namespace Lexigrid

#pragma once
// The crossword board of a grid level: rows × columns of square placements in a grid
// container centred on the board, and a tile in every placement a word passes through.
//
// Cell side = the smallest of maxCellSize, (H − cellSpacing·(R − 1)) ÷ R and
// (W − cellSpacing·(C − 1)) ÷ C for a board W × H and a grid of R rows and C columns, so the
// grid fits both ways. Row 0 is the top row, column 0 the left column. A crossing tile is
// made once and keeps a coin another word gave it; a level completed before shows no coins.
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "puzzle/ui/word_board.h"
#include "puzzle/utilities/object_pool.h"

namespace Lexigrid {

class WordBoardGrid : public WordBoard {
 public:
  static constexpr int kInitialPoolSize = 9;

  // --- Fields the scene sets ---
  float maxCellSize = 200.0f;
  float cellSpacing = 10.0f;
  engine::Ref<WordBoardCell> wordBoardCellTemplate;

  void Initialize() override;
  void Setup(const ActiveLevel& level) override;
  void Clear() override;
  std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) override;

  // The cell side for a board of `boardSize` holding `rows` × `cols` cells.
  float GridCellSize(glm::vec2 boardSize, int rows, int cols) const;

  // --- Runtime state ---
  std::unique_ptr<ObjectPool> cellPlacementPool;
  std::unique_ptr<ObjectPool> wordBoardCellPool;
  engine::Ref<engine::ui::RectTransform> boardContainer;
  float gridCellSize = 0.0f;
  std::vector<std::vector<engine::Ref<engine::ui::RectTransform>>> cellPlacements;
  std::vector<std::vector<engine::Ref<WordBoardCell>>> wordBoardCells;

 private:
  void SizeGrid(int rows, int cols);
  void CreatePlacements(int rows, int cols);
  void CreateWordCells(const ActiveLevel& level);
  WordBoardCell* CreateWordGridCell(int row, int col);
  bool InGrid(int row, int col) const;
};

}  // namespace Lexigrid

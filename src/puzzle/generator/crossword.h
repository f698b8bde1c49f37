#pragma once
// A crossword laid out on a grid: each word across (rightwards) or down from its start cell.
#include <string>
#include <vector>

namespace Lexigrid {

struct Placement {
  std::string word;
  bool vertical = false;
  int row = 0;
  int col = 0;

  int Length() const { return static_cast<int>(word.size()); }
  int RowAt(int i) const { return row + (vertical ? i : 0); }
  int ColAt(int i) const { return col + (vertical ? 0 : i); }
};

struct Crossword {
  std::vector<Placement> words;
  int rows = 0;
  int cols = 0;

  // Cells holding a letter.
  int FilledCells() const;
  // Filled cells ÷ the grid's area; 0 for an empty grid.
  double Compactness() const;
};

}  // namespace Lexigrid

/*
 * Measures how densely a laid-out crossword fills its grid.
 */
#include "puzzle/generator/crossword.h"

#include <set>
#include <utility>

namespace Lexigrid {

int Crossword::FilledCells() const {
  // A set counts a crossing once: words of 5 and 4 letters that cross fill 8 cells.
  std::set<std::pair<int, int>> cells;
  for (const Placement& p : words) {
    for (int i = 0; i < p.Length(); ++i) {
      cells.emplace(p.RowAt(i), p.ColAt(i));
    }
  }
  return static_cast<int>(cells.size());
}

double Crossword::Compactness() const {
  return rows > 0 && cols > 0 ? static_cast<double>(FilledCells()) / (rows * cols) : 0.0;
}

}  // namespace Lexigrid

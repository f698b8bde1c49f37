/*
 * Builds a crossword from repeated greedy attempts and keeps the best one. Each attempt lays the
 * first word across a scratch board, then goes through the others from longest to shortest, giving
 * each the crossing position with the lowest score and skipping those that have none. Board holds
 * the letters and a running bounding box; Place writes without checking, so Crossings must have
 * accepted the position first. The finished layout is shifted so its box starts at row 0, column
 * 0.
 */
#include "puzzle/generator/crossword_builder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace Lexigrid {

namespace {

// A scratch board large enough that a layout never reaches its edge: the first word sits
// in the middle and the kept bounding box is at most kMaxSide on each side.
constexpr int kBoard = 4 * CrosswordBuilder::kMaxSide;

// The two flags record which directions already use the cell; both are set at a crossing.
struct Cell {
  char letter = 0;
  bool across = false;
  bool down = false;
};

class Board {
 public:
  // Cells off the board read as empty, so neighbour tests need no bounds checks of their own.
  char At(int r, int c) const { return Inside(r, c) ? cells_[r][c].letter : 0; }

  // The number of crossings if `p` may go here, else -1.
  int Crossings(const Placement& p) const {
    const int dr = p.vertical ? 1 : 0;
    const int dc = p.vertical ? 0 : 1;
    // The cells just before and after the word must be empty, or it would run on into a longer
    // one: CAT placed right before an S would read CATS.
    if (At(p.row - dr, p.col - dc) != 0 || At(p.RowAt(p.Length()), p.ColAt(p.Length())) != 0) {
      return -1;
    }
    int crossings = 0;
    for (int i = 0; i < p.Length(); ++i) {
      const int r = p.RowAt(i);
      const int c = p.ColAt(i);
      if (!Inside(r, c)) {
        return -1;
      }
      const Cell& cell = cells_[r][c];
      // A shared cell must hold the same letter and belong to a word running the other way. The
      // side neighbours are tested only for empty cells, because at a crossing they are the
      // crossed word's own letters.
      if (cell.letter != 0) {
        const bool sameWay = p.vertical ? cell.down : cell.across;
        if (cell.letter != p.word[i] || sameWay) {
          return -1;
        }
        ++crossings;
      } else if (At(r + dc, c + dr) != 0 || At(r - dc, c - dr) != 0) {
        return -1;  // would sit beside another word's letter
      }
    }
    return crossings;
  }

  void Place(const Placement& p) {
    for (int i = 0; i < p.Length(); ++i) {
      Cell& cell = cells_[p.RowAt(i)][p.ColAt(i)];
      cell.letter = p.word[i];
      (p.vertical ? cell.down : cell.across) = true;
    }
    rowMin = std::min(rowMin, p.row);
    colMin = std::min(colMin, p.col);
    rowMax = std::max(rowMax, p.RowAt(p.Length() - 1));
    colMax = std::max(colMax, p.ColAt(p.Length() - 1));
  }

  // Rows and columns of the bounding box with `p` added.
  std::pair<int, int> BoxWith(const Placement& p) const {
    // Both ends count, hence the + 1: rows 10 to 14 make 5.
    return {std::max(rowMax, p.RowAt(p.Length() - 1)) - std::min(rowMin, p.row) + 1,
            std::max(colMax, p.ColAt(p.Length() - 1)) - std::min(colMin, p.col) + 1};
  }

  // Inverted limits let the first Place set all four. The box has no meaning before that.
  int rowMin = INT_MAX, colMin = INT_MAX, rowMax = INT_MIN, colMax = INT_MIN;

 private:
  static bool Inside(int r, int c) { return r >= 0 && c >= 0 && r < kBoard && c < kBoard; }
  std::array<std::array<Cell, kBoard>, kBoard> cells_{};
};

// The placement of `word` crossing the board that grows the box least, if any.
std::optional<Placement> BestPlacement(const Board& board, const std::string& word,
                                       SeededRandom& random) {
  std::optional<Placement> best;
  long bestScore = LONG_MAX;
  // A crossing word cannot start below or to the right of the box, and starting more than kMaxSide
  // before it would stretch the box past the limit.
  for (int r = board.rowMin - CrosswordBuilder::kMaxSide; r <= board.rowMax; ++r) {
    for (int c = board.colMin - CrosswordBuilder::kMaxSide; c <= board.colMax; ++c) {
      for (bool vertical : {false, true}) {
        const Placement p{word, vertical, r, c};
        const int crossings = board.Crossings(p);
        // Zero is refused along with -1: such a word would fit but stand apart from the rest.
        if (crossings <= 0) {
          continue;
        }
        const auto [rows, cols] = board.BoxWith(p);
        if (rows > CrosswordBuilder::kMaxSide || cols > CrosswordBuilder::kMaxSide) {
          continue;
        }
        // Least area first, then most crossings, then a seeded coin toss.
        const long score = (static_cast<long>(rows) * cols) * 64 - crossings * 8 + random.Below(8);
        // One crossing is worth 8 and the random part stays below that, so chance only separates
        // equal candidates. An area of 20 with 2 crossings scores 1264 plus the toss, while an
        // area of 21 with 1 crossing starts at 1336. A number is drawn for each candidate that
        // gets this far, so changing which ones do also changes later draws.
        if (score < bestScore) {
          bestScore = score;
          best = p;
        }
      }
    }
  }
  return best;
}

Crossword Attempt(const std::vector<std::string>& order, int wanted, SeededRandom& random) {
  auto board = std::make_unique<Board>();
  std::vector<Placement> placed;
  // kBoard / 4 equals kMaxSide, which leaves that many columns free to the left of the first word.
  const Placement first{order[0], false, kBoard / 2, kBoard / 4};
  board->Place(first);
  placed.push_back(first);
  for (size_t i = 1; i < order.size() && static_cast<int>(placed.size()) < wanted; ++i) {
    if (auto p = BestPlacement(*board, order[i], random)) {
      board->Place(*p);
      placed.push_back(*p);
    }
  }
  Crossword grid;
  grid.rows = board->rowMax - board->rowMin + 1;
  grid.cols = board->colMax - board->colMin + 1;
  for (Placement& p : placed) {
    // Moves from board to grid coordinates: with rowMin at 38, a word in row 40 lands in row 2.
    p.row -= board->rowMin;
    p.col -= board->colMin;
  }
  grid.words = std::move(placed);
  return grid;
}

}  // namespace

std::optional<Crossword> CrosswordBuilder::Build(const std::vector<std::string>& words, int wanted,
                                                 int attempts, SeededRandom& random) {
  // The first word is placed without a box test, so its length is checked here. Later words that
  // are too long are refused by BestPlacement.
  if (words.empty() || static_cast<int>(words[0].size()) > kMaxSide) {
    return std::nullopt;
  }
  std::optional<Crossword> best;
  for (int a = 0; a < attempts; ++a) {
    std::vector<std::string> rest(words.begin() + 1, words.end());
    // The stable sort keeps the shuffled order among words of equal length, so attempts differ
    // there while longer words still go first.
    random.Shuffle(rest);
    std::stable_sort(rest.begin(), rest.end(), [](const std::string& x, const std::string& y) {
      return x.size() > y.size();
    });
    rest.insert(rest.begin(), words[0]);
    Crossword grid = Attempt(rest, wanted, random);
    const auto better = [&] {
      // More words win, and compactness decides only between equal counts. A full tie keeps the
      // earlier grid.
      if (!best || grid.words.size() != best->words.size()) {
        return !best || grid.words.size() > best->words.size();
      }
      return grid.Compactness() > best->Compactness();
    };
    if (better()) {
      best = std::move(grid);
    }
  }
  // May hold fewer than `wanted` words when some found no crossing, and is empty when `attempts`
  // is 0.
  return best;
}

}  // namespace Lexigrid

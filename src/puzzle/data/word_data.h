#pragma once
// One word of a level, as its level file describes it. Read-only once the level is parsed.
//
// Grid levels place the word on the board: it starts at (BoardRowStartIndex,
// BoardColStartIndex) and runs downwards when IsVerticalOnBoard, else rightwards; the end
// cell is derived from the word's length. CoinIndices are letter indices within the word
// whose cells carry a coin. List levels read none of the position keys: positions stay 0,
// orientation horizontal, no coins.
//
// Letters are single bytes: level files are written in one case of A–Z (levelgen checks).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Lexigrid {

struct WordData {
  std::string Word;
  bool AwardCoins = false;
  bool IsVerticalOnBoard = false;
  int BoardRowStartIndex = 0;
  int BoardColStartIndex = 0;
  int BoardRowEndIndex = 0;
  int BoardColEndIndex = 0;
  std::vector<int> CoinIndices;

  // One element of a level file's "words"; missing or mistyped keys read as empty text,
  // 0, false or an empty array.
  static WordData FromJson(const nlohmann::json& object, bool isGridLevel);

  // Whether the word's cell range holds (row, col).
  bool Covers(int row, int col) const;
  // The letter at (row, col) counted from the start cell; meaningful only when Covers.
  int LetterIndexAt(int row, int col) const;
  int Length() const { return static_cast<int>(Word.size()); }
};

}  // namespace Lexigrid

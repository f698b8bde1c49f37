/*
 * Reads one word of a level file and works out its end cell, from which Covers answers whether a
 * cell belongs to the word. Nothing is rejected here; positions off the grid are kept for the
 * level to judge.
 */
#include "puzzle/data/word_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "puzzle/data/lenient_json.h"

namespace Lexigrid {

WordData WordData::FromJson(const nlohmann::json& object, bool isGridLevel) {
  namespace lj = lenient_json;
  WordData data;
  data.Word = lj::Text(object, "word");
  data.AwardCoins = lj::Bool(object, "awardCoins");
  if (isGridLevel) {
    data.IsVerticalOnBoard = lj::Bool(object, "vertical");
    data.BoardRowStartIndex = lj::Int(object, "rowIndex");
    data.BoardColStartIndex = lj::Int(object, "colIndex");
    for (const auto& index : lj::Array(object, "coinIndices")) {
      data.CoinIndices.push_back(lj::Int(index));
    }
  }
  // 64-bit sums: a hostile file may place a word near the end of the int range.
  const long long last = static_cast<long long>(data.Word.size()) - 1;
  // TEA has last = 2, so placed across from column 1 it ends at column 3. An empty word has last =
  // -1 and ends before its start, so it covers no cell.
  const long long rowEnd = data.BoardRowStartIndex + (data.IsVerticalOnBoard ? last : 0);
  const long long colEnd = data.BoardColStartIndex + (data.IsVerticalOnBoard ? 0 : last);
  // Clamping keeps an oversized end large instead of letting it wrap to a negative index, so it
  // still fails the level's grid check.
  data.BoardRowEndIndex = static_cast<int>(std::clamp<long long>(rowEnd, INT32_MIN, INT32_MAX));
  data.BoardColEndIndex = static_cast<int>(std::clamp<long long>(colEnd, INT32_MIN, INT32_MAX));
  return data;
}

bool WordData::Covers(int row, int col) const {
  return row >= BoardRowStartIndex && row <= BoardRowEndIndex && col >= BoardColStartIndex &&
         col <= BoardColEndIndex;
}

int WordData::LetterIndexAt(int row, int col) const {
  return IsVerticalOnBoard ? row - BoardRowStartIndex : col - BoardColStartIndex;
}

}  // namespace Lexigrid

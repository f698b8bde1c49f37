#pragma once
// Checks levels as the game reads them (through LevelData), so a level that passes plays:
//   - the file parses and the level is available; it has at least kMinWords words, and a
//     list level no more than the list board shows (kMaxListWords);
//   - one letter case throughout: the wheel and every word are A–Z, all upper or all lower;
//   - every word has at least 3 letters, spells from the wheel's letters, and is not on the
//     block list; the wheel itself is no level word (it would show the answer);
//   - grid levels: crossing words agree on their shared letter; every run of two or more
//     letters across or down is exactly one placed word (so no words touch except where
//     they cross, and no accidental two-letter words appear); the words are connected; no
//     border row or column is empty; filled cells ÷ grid area is at least kMinCompactness;
//   - across the catalogue: level ids are unique.
// Each problem is one line naming the level.
#include <string>
#include <vector>

#include "puzzle/data/level_data.h"
#include "puzzle/data/pack_info.h"
#include "puzzle/generator/block_list.h"

namespace Lexigrid {

class LevelValidator {
 public:
  static constexpr int kMinWords = 3;
  static constexpr int kMinWordLength = 3;
  static constexpr int kMaxListWords = 15;  // three columns of five on the list board
  static constexpr double kMinCompactness = 0.35;

  explicit LevelValidator(const BlockList& blockList) : blockList_(blockList) {}

  std::vector<std::string> Check(const LevelData& level) const;
  // Every level of the numbered catalogue, then the rules across levels.
  std::vector<std::string> CheckCatalogue(const std::vector<PackInfo>& packInfos) const;

 private:
  void CheckLetters(const LevelData& level, std::vector<std::string>& problems) const;
  void CheckGrid(const LevelData& level, std::vector<std::string>& problems) const;

  const BlockList& blockList_;
};

}  // namespace Lexigrid

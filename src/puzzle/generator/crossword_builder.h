#pragma once
// Lays words out as a compact crossword. The first word goes across; every further word
// must cross a word already placed at a shared letter and may touch no other word: no cell
// next to its letters (other than where it crosses) may hold a letter, and the cells just
// before and after it stay empty, so the grid spells no accidental two-letter runs.
//
// Each attempt takes the words in a seeded order (longest first) and places each where the
// grid's bounding box grows least, preferring more crossings; the best of `attempts` (the
// most words, then the densest grid) is returned, cropped to its bounding box.
//
//   SeededRandom random(7);
//   auto grid = CrosswordBuilder::Build({"STEAL", "TEAS", "SEAT", "LATE", "EAT"}, 4, 40, random);
#include <optional>
#include <string>
#include <vector>

#include "puzzle/generator/crossword.h"
#include "puzzle/utilities/seeded_random.h"

namespace Lexigrid {

class CrosswordBuilder {
 public:
  // A grid no wider or taller than this fits the phone's board with readable tiles.
  static constexpr int kMaxSide = 10;

  // `words[0]` is always placed first; up to `wanted` words are placed in all.
  static std::optional<Crossword> Build(const std::vector<std::string>& words, int wanted,
                                        int attempts, SeededRandom& random);
};

}  // namespace Lexigrid

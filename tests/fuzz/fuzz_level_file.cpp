// Fuzz target for the puzzle's level-file reader: any bytes give a level that is either
// unavailable (with a reason) or sound enough to play, whose every cell lookup stays on the
// grid and whose fresh progress record fits it and survives a save and a load unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "puzzle/data/level_data.h"
#include "puzzle/data/level_save_data.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

void CheckLookups(const Lexigrid::LevelData& level) {
  for (const Lexigrid::WordData& word : level.Words()) {
    Check(level.GetLevelWordData(word.Word) != nullptr);
  }
  if (level.LevelType() != Lexigrid::LevelData::Type::Grid) {
    return;  // list words have no cells; the list board finds them by their index
  }
  for (int r = -1; r <= level.BoardRows(); ++r) {
    for (int c = -1; c <= level.BoardCols(); ++c) {
      int letter = -1;
      if (const Lexigrid::WordData* word = level.GetLevelWordData(r, c, letter)) {
        Check(letter >= 0 && letter < word->Length());
        Check(r >= 0 && c >= 0 && r < level.BoardRows() && c < level.BoardCols());
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Lexigrid::LevelData level(std::string(reinterpret_cast<const char*>(data), size),
                                  "fuzz.json");
  if (!level.IsAvailable()) {
    Check(!level.LoadError().empty());
    return 0;
  }
  CheckLookups(level);
  const Lexigrid::LevelSaveData fresh(level);
  Check(fresh.FitsLevel(level));
  Check(!fresh.HasChanged());
  const Lexigrid::LevelSaveData loaded(quillon::JsonRecord::parse(fresh.Save().dump()));
  Check(loaded.Save() == fresh.Save());
  return 0;
}

#pragma once
// The player's progress in one level: words found (level words as the file spells them,
// extra words as selected), one hint flag per letter of every level word, what each grid
// cell shows, and the number of extra words found.
//
// Character grid codes: 0 = no cell there, 32 (space) = a cell whose letter is hidden, any
// other code = the revealed letter. List levels have no grid.
//
// Stored form (keys in this order, written by the framework's JSON writer):
//   {"found_words":["TEA"],
//    "hint_indices":[{"key":"AT","value":[false,true]},...],
//    "character_grid":[[0,84,0],[32,69,32],...],      // [] for list levels
//    "extra_words":1}
// Reading is lenient: a missing or mistyped key reads as empty or 0. A repeated hint key
// keeps its first entry, and a grid holding a row that is no array is dropped as a whole
// (both logged); FitsLevel then tells the owner that the record no longer matches its level.
//
//   LevelSaveData fresh(level);              // nothing found, every letter hidden
//   quillon::JsonRecord stored = fresh.Save();
//   LevelSaveData again(stored);             // the same record
#include <string>
#include <utility>
#include <vector>

#include "puzzle/framework/utilities/utilities.h"

namespace Lexigrid {

class LevelData;

class LevelSaveData {
 public:
  using HintFlags = std::vector<bool>;
  using CharacterRow = std::vector<char16_t>;

  static constexpr char16_t kNoCell = 0;
  static constexpr char16_t kHiddenCell = u' ';

  explicit LevelSaveData(const LevelData& levelData);
  explicit LevelSaveData(const quillon::JsonRecord& json);

  quillon::JsonRecord Save() const;
  void LoadSave(const quillon::JsonRecord& json);
  bool HasChanged() const;

  // The hint flags of a level word, or null for a text that is no key.
  HintFlags* HintIndicesFor(const std::string& word);
  const HintFlags* HintIndicesFor(const std::string& word) const;
  // Whether the record's hint keys, flag counts and grid size are those of `levelData`, so
  // the board and the controller may index it by the level's words and cells.
  bool FitsLevel(const LevelData& levelData) const;

  std::vector<std::string> foundWords;
  // Keyed by word text, in the order the entries were added (the level's word order).
  std::vector<std::pair<std::string, HintFlags>> hintIndicesUsed;
  std::vector<CharacterRow> characterGrid;
  int extraWords = 0;

 private:
  void Initialize(const LevelData& levelData);
  void InitializeHintIndices(const LevelData& levelData);
  void InitializeCharacterGrid(const LevelData& levelData);
  quillon::JsonRecord SaveHintIndices() const;
  quillon::JsonRecord SaveCharacterGrid() const;
  void LoadSavedFoundWords(const quillon::JsonRecord& json);
  void LoadSavedHintIndices(const quillon::JsonRecord& json);
  void LoadSavedCharacterGrid(const quillon::JsonRecord& json);
};

}  // namespace Lexigrid

/*
 * Keeps the progress record of one level and converts it to and from JSON. A fresh record takes
 * its shape from the level, while a stored one is read without the level at hand, so its flag
 * counts and grid size are whatever the JSON held. FitsLevel must therefore accept a loaded record
 * before code indexes it by the level's words or cells. Saving and loading name the same keys
 * separately, so a key has to change in both places.
 */
#include "puzzle/data/level_save_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "puzzle/data/lenient_json.h"
#include "puzzle/data/level_data.h"

namespace Lexigrid {

namespace {

constexpr const char* kTag = "[LevelSaveData]";

// A stored cell code; anything but a 16-bit whole number reads as a hidden letter, so a
// damaged cell can still be found again and never shows a wrong letter.
char16_t CharacterCode(const quillon::JsonRecord& value) {
  // A code written as 84.0 is a float and reads as hidden here, although lenient_json::Int would
  // accept it.
  if (!value.is_number_integer() && !value.is_number_unsigned()) {
    return LevelSaveData::kHiddenCell;
  }
  const long long code = value.get<long long>();
  // 84 passes as the letter T, while -1 and 70000 fall outside 16 bits and become hidden cells.
  return code >= 0 && code <= 0xFFFF ? static_cast<char16_t>(code) : LevelSaveData::kHiddenCell;
}

}  // namespace

LevelSaveData::LevelSaveData(const LevelData& levelData) {
  Initialize(levelData);
}

LevelSaveData::LevelSaveData(const quillon::JsonRecord& json) {
  LoadSave(json);
}

void LevelSaveData::Initialize(const LevelData& levelData) {
  foundWords.clear();
  extraWords = 0;
  InitializeHintIndices(levelData);
  InitializeCharacterGrid(levelData);
}

// Each word gets as many flags as it has bytes, the count FitsLevel later compares. Words() is
// already sorted, so the entries follow word order.
void LevelSaveData::InitializeHintIndices(const LevelData& levelData) {
  hintIndicesUsed.clear();
  for (const WordData& word : levelData.Words()) {
    hintIndicesUsed.emplace_back(word.Word, HintFlags(word.Word.size(), false));
  }
}

void LevelSaveData::InitializeCharacterGrid(const LevelData& levelData) {
  // Cleared before the type check, so a list level ends with the empty grid that FitsLevel expects
  // of it.
  characterGrid.clear();
  if (levelData.LevelType() != LevelData::Type::Grid) {
    return;
  }
  const int rows = levelData.BoardRows();
  const int cols = levelData.BoardCols();
  // An unavailable level can carry a negative size; without the floor of 0 the cast to size_t
  // would turn it into an enormous one.
  characterGrid.assign(static_cast<size_t>(std::max(rows, 0)),
                       CharacterRow(static_cast<size_t>(std::max(cols, 0)), kNoCell));
  for (const WordData& word : levelData.Words()) {
    for (int i = 0; i < word.Length(); ++i) {
      // Only one coordinate moves with i: a vertical TEA from row 0, column 1 marks (0,1), (1,1)
      // and (2,1). A cell where words cross is written twice with the same value.
      const int row = word.BoardRowStartIndex + (word.IsVerticalOnBoard ? i : 0);
      const int col = word.BoardColStartIndex + (word.IsVerticalOnBoard ? 0 : i);
      // An unavailable level may place words off its grid; such cells are never written.
      if (row >= 0 && row < rows && col >= 0 && col < cols) {
        characterGrid[row][col] = kHiddenCell;
      }
    }
  }
}

quillon::JsonRecord LevelSaveData::Save() const {
  quillon::JsonRecord json = quillon::JsonRecord::object();
  json["found_words"] = foundWords;
  json["hint_indices"] = SaveHintIndices();
  json["character_grid"] = SaveCharacterGrid();
  json["extra_words"] = extraWords;
  return json;
}

quillon::JsonRecord LevelSaveData::SaveHintIndices() const {
  quillon::JsonRecord entries = quillon::JsonRecord::array();
  // Written as an array of key and value pairs, not as one object keyed by word, so the order of
  // the entries is part of the stored form.
  for (const auto& [word, flags] : hintIndicesUsed) {
    quillon::JsonRecord entry = quillon::JsonRecord::object();
    entry["key"] = word;
    entry["value"] = flags;
    entries.push_back(std::move(entry));
  }
  return entries;
}

quillon::JsonRecord LevelSaveData::SaveCharacterGrid() const {
  quillon::JsonRecord rows = quillon::JsonRecord::array();
  for (const CharacterRow& row : characterGrid) {
    quillon::JsonRecord codes = quillon::JsonRecord::array();
    for (char16_t code : row) {
      codes.push_back(static_cast<int>(code));
    }
    rows.push_back(std::move(codes));
  }
  return rows;
}

// Replaces the whole record: each loader clears its own part first, so nothing from an earlier
// state survives when a key is missing.
void LevelSaveData::LoadSave(const quillon::JsonRecord& json) {
  LoadSavedFoundWords(json);
  LoadSavedHintIndices(json);
  LoadSavedCharacterGrid(json);
  extraWords = lenient_json::Int(json, "extra_words");
}

void LevelSaveData::LoadSavedFoundWords(const quillon::JsonRecord& json) {
  foundWords.clear();
  for (const auto& word : lenient_json::Array(json, "found_words")) {
    // An element that is not text is left out, so it doesn't turn into an empty found word.
    if (word.is_string()) {
      foundWords.push_back(word.get<std::string>());
    }
  }
}

void LevelSaveData::LoadSavedHintIndices(const quillon::JsonRecord& json) {
  hintIndicesUsed.clear();
  for (const auto& entry : lenient_json::Array(json, "hint_indices")) {
    const std::string key = lenient_json::Text(entry, "key");
    // Searches the entries added so far, which is why the first of two equal keys is the one kept.
    if (HintIndicesFor(key) != nullptr) {
      engine::Log::Warning(kTag, "the stored hints repeat the word " + key + "; kept the first");
      continue;
    }
    HintFlags flags;
    for (const auto& flag : lenient_json::Array(entry, "value")) {
      // A flag of the wrong kind still takes its place as false, so later flags stay with their
      // letters: [true, 1, true] reads as true, false, true.
      flags.push_back(flag.is_boolean() && flag.get<bool>());
    }
    hintIndicesUsed.emplace_back(key, std::move(flags));
  }
}

void LevelSaveData::LoadSavedCharacterGrid(const quillon::JsonRecord& json) {
  characterGrid.clear();
  for (const auto& row : lenient_json::Array(json, "character_grid")) {
    if (!row.is_array()) {
      engine::Log::Warning(kTag, "the stored character grid has a row that is no array; dropped");
      // Skipping just the bad row would move the rows below it up by one. The emptied grid makes
      // FitsLevel refuse the record for any grid level with at least one row.
      characterGrid.clear();
      return;
    }
    CharacterRow& cells = characterGrid.emplace_back();
    for (const auto& code : row) {
      cells.push_back(CharacterCode(code));
    }
  }
}

// The character grid is not consulted: progress means a found word, an extra word or a hint flag
// that is set.
bool LevelSaveData::HasChanged() const {
  if (!foundWords.empty() || extraWords > 0) {
    return true;
  }
  return std::any_of(hintIndicesUsed.begin(), hintIndicesUsed.end(), [](const auto& entry) {
    return std::find(entry.second.begin(), entry.second.end(), true) != entry.second.end();
  });
}

// The match is exact, letter case included. The pointer leads into the vector, so adding or
// clearing entries can leave it dangling.
LevelSaveData::HintFlags* LevelSaveData::HintIndicesFor(const std::string& word) {
  auto it = std::find_if(hintIndicesUsed.begin(), hintIndicesUsed.end(),
                         [&](const auto& entry) { return entry.first == word; });
  return it == hintIndicesUsed.end() ? nullptr : &it->second;
}

const LevelSaveData::HintFlags* LevelSaveData::HintIndicesFor(const std::string& word) const {
  // The cast only reuses the search above, which changes nothing itself; the result goes out as
  // const again.
  return const_cast<LevelSaveData*>(this)->HintIndicesFor(word);
}

bool LevelSaveData::FitsLevel(const LevelData& levelData) const {
  for (const WordData& word : levelData.Words()) {
    const HintFlags* flags = HintIndicesFor(word.Word);
    if (flags == nullptr || flags->size() != word.Word.size()) {
      return false;
    }
  }
  if (levelData.LevelType() != LevelData::Type::Grid) {
    return characterGrid.empty();
  }
  if (characterGrid.size() != static_cast<size_t>(levelData.BoardRows())) {
    return false;
  }
  // Stored rows may differ in length, so each is measured: a 3 x 3 level refuses rows of 3, 3 and
  // 2 cells.
  return std::all_of(characterGrid.begin(), characterGrid.end(), [&](const CharacterRow& row) {
    return row.size() == static_cast<size_t>(levelData.BoardCols());
  });
}

}  // namespace Lexigrid

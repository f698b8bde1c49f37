#pragma once
// The puzzle controller's record in the save file (and in the legacy file), read as a pure
// function of its JSON. Version 2 keeps every level record under its id; any other version
// keeps only records with progress and names the levels it marks "completed", for the
// controller to turn into its last completed level number. Every key is read leniently: a
// missing or mistyped one reads as 0 or empty, an element without an id or a data object
// is skipped, and a repeated id keeps its last record.
//
//   PuzzleSaveRecord record = ReadPuzzleSaveRecord(json);
//   quillon::JsonRecord again = WritePuzzleSaveRecord(record);   // version 2
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/data/level_data.h"
#include "puzzle/data/level_save_data.h"
#include "puzzle/framework/utilities/utilities.h"

namespace Lexigrid {

struct PuzzleSaveRecord {
  static constexpr int kVersion = 2;

  int version = 0;
  int coins = 0;
  int gamePoints = 0;
  int numLevelsTillAdShown = 0;
  int lastCompletedLevelNumber = 0;
  // In the order they were stored; ids unique.
  std::vector<std::pair<std::string, std::shared_ptr<LevelSaveData>>> levels;
  // The date ("2026-12-24") of the last daily puzzle completed; empty when none. Written only
  // when set, so older readers, which ignore it, see the record they know.
  std::string dailyCompletedDate;
  // Levels an older version marked completed (empty for version 2).
  std::set<std::string> completedIds;
};

PuzzleSaveRecord ReadPuzzleSaveRecord(const quillon::JsonRecord& json);
quillon::JsonRecord WritePuzzleSaveRecord(const PuzzleSaveRecord& record);

}  // namespace Lexigrid

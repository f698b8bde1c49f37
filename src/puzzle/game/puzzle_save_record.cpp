/*
 * Converts between save JSON and PuzzleSaveRecord. Reading builds a LevelSaveData from each usable
 * element, and the version decides whether it is kept as it is or sifted for completion and
 * progress. Writing asks each level for its own JSON and stamps the current version whatever
 * version was read. The completed ids are not written, so a caller has to use them before the
 * record is saved again.
 */
#include "puzzle/game/puzzle_save_record.h"

#include "puzzle/data/lenient_json.h"
#include "puzzle/data/level_data.h"

namespace Lexigrid {

PuzzleSaveRecord ReadPuzzleSaveRecord(const quillon::JsonRecord& json) {
  PuzzleSaveRecord record;
  record.gamePoints = lenient_json::Int(json, "game_points");
  record.numLevelsTillAdShown = lenient_json::Int(json, "num_levels_till_ad_shown");
  record.coins = lenient_json::Int(json, "coins");
  record.lastCompletedLevelNumber = lenient_json::Int(json, "last_completed_level_number");
  // Has to be read before the loop, which branches on it. A missing version reads as 0 and takes
  // the older path.
  record.version = lenient_json::Int(json, "version");
  record.dailyCompletedDate = lenient_json::Text(json, "daily_completed");
  for (const quillon::JsonRecord& element : lenient_json::Array(json, "levels")) {
    const std::string id = lenient_json::Text(element, "id");
    const quillon::JsonRecord* data = lenient_json::Member(element, "data");
    if (id.empty() || data == nullptr || !data->is_object()) {
      continue;  // nothing to store a record under, or nothing to build it from
    }
    auto level = std::make_shared<LevelSaveData>(*data);
    std::erase_if(record.levels, [&](const auto& entry) { return entry.first == id; });
    if (record.version == PuzzleSaveRecord::kVersion) {
      record.levels.emplace_back(id, std::move(level));
      continue;
    }
    // Completion is noted apart from progress: a completed level whose data has not changed leaves
    // only its id.
    if (lenient_json::Bool(*data, "completed")) {
      record.completedIds.insert(id);
    }
    if (level->HasChanged()) {
      record.levels.emplace_back(id, std::move(level));
    }
  }
  return record;
}

quillon::JsonRecord WritePuzzleSaveRecord(const PuzzleSaveRecord& record) {
  quillon::JsonRecord levels = quillon::JsonRecord::array();
  for (const auto& [id, level] : record.levels) {
    levels.push_back({{"id", id}, {"data", level->Save()}});
  }
  quillon::JsonRecord json = quillon::JsonRecord::object();
  json["version"] = PuzzleSaveRecord::kVersion;
  json["levels"] = std::move(levels);
  json["coins"] = record.coins;
  json["game_points"] = record.gamePoints;
  json["num_levels_till_ad_shown"] = record.numLevelsTillAdShown;
  json["last_completed_level_number"] = record.lastCompletedLevelNumber;
  if (!record.dailyCompletedDate.empty()) {
    json["daily_completed"] = record.dailyCompletedDate;
  }
  return json;
}

}  // namespace Lexigrid

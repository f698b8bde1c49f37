// The controller's save record, the import of older records and the legacy file.
#include <set>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/atomic_file.h"
#include "engine/core/log.h"
#include "puzzle/framework/save/save_manager.h"
#include "puzzle/game/game_controller.h"
#include "puzzle/game/puzzle_save_record.h"

namespace Lexigrid {
namespace {
constexpr const char* kTag = "[GameController]";
}  // namespace

// Each field gathered here needs its counterpart in ParseSaveData, or it would be written and then
// lost on the next load.
quillon::JsonRecord GameController::Save() {
  PuzzleSaveRecord record;
  record.coins = _coinsToStart;
  record.gamePoints = gamePoints;
  record.numLevelsTillAdShown = numLevelsTillAdShows;
  record.lastCompletedLevelNumber = lastCompletedLevelNumber;
  record.levels = levelSaveDatas;
  record.dailyCompletedDate = dailyCompletedDate;
  return WritePuzzleSaveRecord(record);
}

// Single values are overwritten, but levels are merged by id: an id the record lacks keeps the
// entry it already has. LoadSave clears the list first, so a normal load starts from nothing.
void GameController::ParseSaveData(const quillon::JsonRecord& json) {
  PuzzleSaveRecord record = ReadPuzzleSaveRecord(json);
  gamePoints = record.gamePoints;
  numLevelsTillAdShows = record.numLevelsTillAdShown;
  _coinsToStart = record.coins;
  lastCompletedLevelNumber = record.lastCompletedLevelNumber;
  dailyCompletedDate = record.dailyCompletedDate;
  for (auto& [id, level] : record.levels) {
    // The list has no unique key of its own; erasing before appending keeps one entry per id, and
    // a replaced level moves to the end.
    std::erase_if(levelSaveDatas, [&](const auto& entry) { return entry.first == id; });
    levelSaveDatas.emplace_back(id, std::move(level));
  }
  // Must come after lastCompletedLevelNumber is copied above, because the import replaces that
  // number. A current-version record names no completed ids, so its stored number stands.
  if (!record.completedIds.empty()) {
    ImportCompletedLevels(record.completedIds);
  }
}

// The last match in catalogue order wins, not the highest number. If no available level matches,
// the number ends at 0.
void GameController::ImportCompletedLevels(const std::set<std::string>& completedIds) {
  lastCompletedLevelNumber = 0;
  for (const PackInfo& pack : packInfos) {
    for (const CategoryInfo& category : pack.categoryInfos) {
      for (const std::shared_ptr<LevelData>& level : category.LevelDatas) {
        if (level->IsAvailable() && completedIds.count(level->Id()) > 0) {
          lastCompletedLevelNumber = level->GameLevelNumber;
        }
      }
    }
  }
}

std::filesystem::path GameController::LegacySaveFilePath() const {
  return engine::Application::persistentDataPath() / (saveFileName + ".json");
}

// The legacy file takes precedence over the save manager. An unreadable one ends the call with
// false, and the manager is not asked.
bool GameController::LoadSave() {
  levelSaveDatas.clear();
  const std::filesystem::path legacy = LegacySaveFilePath();
  std::error_code error;
  if (std::filesystem::exists(legacy, error)) {
    const std::optional<std::string> text = engine::ReadTextFile(legacy);
    // With exceptions turned off, malformed text comes back as a discarded value; the check below
    // also turns away valid JSON that is not an object, such as an array.
    const quillon::JsonRecord json = quillon::JsonRecord::parse(text.value_or(""), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
      // Never destroyed silently: the unreadable file is kept aside for a look.
      engine::Log::Error(kTag, "The old save file {} cannot be read; it is moved aside",
                         legacy.string());
      std::filesystem::rename(legacy, legacy.string() + ".unreadable", error);
      return false;
    }
    ParseSaveData(json);
    // Left in place, the file would be read again at the next load, ahead of the save manager's
    // newer record.
    std::filesystem::remove(legacy, error);
    return true;
  }
  if (quillon::SaveManager::Exists()) {
    if (std::optional<quillon::JsonRecord> json =
            quillon::SaveManager::Instance()->LoadSave(saveFileName)) {
      ParseSaveData(*json);
      return true;
    }
  }
  return false;
}

}  // namespace Lexigrid

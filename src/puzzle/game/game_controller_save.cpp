// The controller's save record, the import of older records and the legacy file.
#include <set>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/atomic_file.h"
#include "engine/core/log.h"
#include "puzzle/data/lenient_json.h"
#include "puzzle/framework/save/save_manager.h"
#include "puzzle/game/game_controller.h"

namespace Lexigrid {
namespace {
constexpr const char* kTag = "[GameController]";
}  // namespace

quillon::JsonRecord GameController::Save() {
  quillon::JsonRecord levels = quillon::JsonRecord::array();
  for (const auto& [id, record] : levelSaveDatas) {
    levels.push_back({{"id", id}, {"data", record->Save()}});
  }
  quillon::JsonRecord json = quillon::JsonRecord::object();
  json["version"] = SaveVersion;
  json["levels"] = std::move(levels);
  json["coins"] = _coinsToStart;
  json["game_points"] = gamePoints;
  json["num_levels_till_ad_shown"] = numLevelsTillAdShows;
  json["last_completed_level_number"] = lastCompletedLevelNumber;
  return json;
}

void GameController::ParseSaveData(const quillon::JsonRecord& json) {
  gamePoints = lenient_json::Int(json, "game_points");
  numLevelsTillAdShows = lenient_json::Int(json, "num_levels_till_ad_shown");
  _coinsToStart = lenient_json::Int(json, "coins");
  lastCompletedLevelNumber = lenient_json::Int(json, "last_completed_level_number");
  const int version = lenient_json::Int(json, "version");
  std::set<std::string> completedIds;
  for (const quillon::JsonRecord& element : lenient_json::Array(json, "levels")) {
    const std::string id = lenient_json::Text(element, "id");
    const quillon::JsonRecord* data = lenient_json::Member(element, "data");
    if (id.empty() || data == nullptr || !data->is_object()) {
      continue;  // nothing to store a record under, or nothing to build it from
    }
    auto record = std::make_shared<LevelSaveData>(*data);
    std::erase_if(levelSaveDatas, [&](const auto& entry) { return entry.first == id; });
    if (version == SaveVersion) {
      levelSaveDatas.emplace_back(id, std::move(record));
      continue;
    }
    if (lenient_json::Bool(*data, "completed")) {
      completedIds.insert(id);
    }
    if (record->HasChanged()) {
      levelSaveDatas.emplace_back(id, std::move(record));
    }
  }
  if (!completedIds.empty()) {
    ImportCompletedLevels(completedIds);
  }
}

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

bool GameController::LoadSave() {
  levelSaveDatas.clear();
  const std::filesystem::path legacy = LegacySaveFilePath();
  std::error_code error;
  if (std::filesystem::exists(legacy, error)) {
    const std::optional<std::string> text = engine::ReadTextFile(legacy);
    const quillon::JsonRecord json = quillon::JsonRecord::parse(text.value_or(""), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
      // Never destroyed silently: the unreadable file is kept aside for a look.
      engine::Log::Error(kTag, "The old save file {} cannot be read; it is moved aside",
                         legacy.string());
      std::filesystem::rename(legacy, legacy.string() + ".unreadable", error);
      return false;
    }
    ParseSaveData(json);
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

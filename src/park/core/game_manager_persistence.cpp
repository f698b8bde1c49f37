// GameManager: loading the progress record at start and saving it when the game goes to
// the background or quits, loses focus, and every 30 seconds of play.
#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "park/core/data_serializer.h"
#include "park/core/game_manager.h"
#include "park/core/offline_progress.h"

namespace {

constexpr const char* kSaveName = "data";

// Without a data folder (a tool or test that never chose one) the record stays in memory
// rather than landing in whatever the working folder happens to be.
bool HasDataFolder() {
  if (engine::Application::persistentDataPath().empty()) {
    engine::Log::Warning("[GameManager]", "no data folder: progress is not loaded or saved");
    return false;
  }
  return true;
}

}  // namespace

void GameManager::LoadProgress() {
  currentPlayLv = engine::Prefs::GetInt(PLAY_LEVEL_KEY, 0);
  currentPlayExp = engine::Prefs::GetFloat(PLAY_EXP_KEY, 0.0f);
  std::optional<PlayerData> saved;
  if (HasDataFolder()) {
    saved = DataSerializer::Instance().Load(kSaveName);
  }
  if (!saved) {
    progress = PlayerData::GetDefaultPlayerData();
    return;
  }
  progress = std::move(*saved);
  ShowALocationTheContentHas();
  OfflineIncome offline = ComputeOfflineIncome(progress, locationSettings, engine::DateTime::Now());
  timePassed = offline.timePassed;
  passiveIncome = offline.passiveIncome;
  MigrateLegacyProgress(progress);
}

// A save from a version with more locations: the park shows the highest location this
// content has, and every location's record stays in the list to be saved again.
void GameManager::ShowALocationTheContentHas() {
  const auto known = static_cast<int32_t>(locationSettings.size());
  if (known == 0 || progress.currentLocation < known) {
    return;
  }
  engine::Log::Warning("[GameManager]",
                       "the saved location {} is not in this version's content; showing location "
                       "{} and keeping the progress of all {} saved locations",
                       progress.currentLocation, known - 1, progress.locationProgressList.size());
  progress.currentLocation = known - 1;
}

void GameManager::SaveProgress() {
  progress.lastDate = engine::DateTime::Now();
  lastSaveRealtime_ = engine::Time::realtimeSinceStartup;
  if (!HasDataFolder()) {
    return;
  }
  DataSerializer& store = DataSerializer::Instance();
  if (store.Save(progress, kSaveName)) {
    engine::Application::SetUnsavedProgress({});
  } else {
    engine::Application::SetUnsavedProgress("the progress could not be saved to " +
                                            store.PathOf(kSaveName).string() +
                                            " (the log says why)");
  }
}

void GameManager::ClearData() {
  if (HasDataFolder()) {
    DataSerializer::Instance().Reset();
  }
  engine::Prefs::DeleteAll();
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    SaveProgress();
  }
}

void GameManager::OnApplicationQuit() {
  SaveProgress();
}

void GameManager::OnApplicationFocus(bool focused) {
  if (!focused) {
    SaveProgress();
  }
}

void GameManager::Update() {
  // Without a data folder nothing can be saved, and saying so every 30 seconds helps nobody.
  if (engine::Time::realtimeSinceStartup - lastSaveRealtime_ < kAutosaveSeconds ||
      engine::Application::persistentDataPath().empty()) {
    return;
  }
  SaveProgress();
  engine::Log::Info("[GameManager]", "progress autosaved after {:.0f} s of play",
                    engine::Time::realtimeSinceStartup);
}

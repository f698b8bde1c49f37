/*
 * Gathers the records of registered components into one JSON file and hands them back on request.
 * Registering fixes a component's key and its place in the list. Save asks the living components
 * for fresh records and reuses the last record of destroyed ones; pausing, quitting, scene
 * unloading and destruction all lead to it. Loading goes through ReadFile, which can also block
 * later saving when a damaged file has to stay in place.
 */
#include "puzzle/framework/save/save_manager.h"

#include <system_error>

#include "engine/core/application.h"
#include "engine/core/atomic_file.h"
#include "engine/core/log.h"
#include "puzzle/framework/save/save_file_reader.h"

namespace quillon {
namespace {
constexpr const char* kTag = "[SaveManager]";
}  // namespace

void SaveManager::Awake() {
  isInstance = SetInstance();
  unloadListener = engine::SceneManager::Current().sceneUnloading.AddListener(
      [this](const engine::Scene&) { Save(); });
  engine::Log::Info(kTag, "Save file path: " + SaveFilePath().string());
}

void SaveManager::OnApplicationPause(bool paused) {
  if (paused) {
    Save();
  }
}

void SaveManager::OnApplicationQuit() {
  Save();
}

void SaveManager::OnDestroy() {
  // The listener captured this, so it must be removed before the object is gone.
  engine::SceneManager::Current().sceneUnloading.RemoveListener(unloadListener);
  // Components may already be destroyed by now; the save made at scene unloading has left their
  // lastRecord to write.
  Save();
}

std::filesystem::path SaveManager::SaveFilePath() const {
  return engine::Application::persistentDataPath() / "save.json";
}

std::vector<ISaveable*> SaveManager::Saveables() const {
  std::vector<ISaveable*> live;
  for (const Registration& registration : saveables) {
    if (registration.life) {
      live.push_back(registration.saveable);
    }
  }
  return live;
}

void SaveManager::Register(ISaveable* saveable) {
  // An ISaveable alone cannot tell whether it still exists. The engine object behind it can be
  // held by a Ref, which guards each later use of the raw pointer.
  auto* object = dynamic_cast<engine::Object*>(saveable);
  if (!object) {
    engine::Log::Error(kTag, "only scene components can register to be saved");
    return;
  }
  // The id is copied now because a destroyed component can no longer be asked for it.
  saveables.push_back({saveable, object, saveable->SaveId(), std::nullopt});
}

std::optional<JsonRecord> SaveManager::LoadSave(const ISaveable* saveable) {
  return saveable ? LoadSave(saveable->SaveId()) : std::nullopt;
}

std::optional<JsonRecord> SaveManager::LoadSave(const std::string& saveId) {
  // A failed read leaves loadedSave empty, so the next request tries again: a load before the
  // first save finds nothing, one after it reads the new file.
  if (!loadedSave && !ReadFile()) {
    return std::nullopt;
  }
  auto member = loadedSave->find(saveId);
  if (member == loadedSave->end()) {
    return std::nullopt;
  }
  return *member;
}

bool SaveManager::ReadFile() {
  const std::filesystem::path path = SaveFilePath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    return false;
  }
  std::optional<std::string> text = engine::ReadTextFile(path);
  if (!text) {
    engine::Log::Error(kTag, "cannot read {}; starting from defaults", path.string());
    return false;
  }
  loadedSave = SaveFileReader::Parse(*text);
  if (loadedSave) {
    return true;
  }
  std::string error;
  if (auto aside = engine::MoveFileAside(path, engine::UnreadableSuffix(), error)) {
    engine::Log::Warning(kTag, "{} is not a JSON object; moved to {}; starting from defaults",
                         path.string(), aside->filename().string());
  } else {
    engine::Log::Error(
        kTag, "{} is not a JSON object and cannot be moved aside ({}); it will not be overwritten",
        path.string(), error);
    // From here on Save returns early, which keeps the damaged contents on disk but also means no
    // progress is written for the rest of this manager's life.
    keepFileUntouched = true;
  }
  return false;
}

void SaveManager::Save() {
  if (!isInstance || keepFileUntouched) {
    return;
  }
  JsonRecord file = JsonRecord::object();
  for (Registration& registration : saveables) {
    if (registration.life) {
      registration.lastRecord = registration.saveable->Save();
    }
    if (registration.lastRecord) {
      // When a component is destroyed and created again under the same id, both registrations
      // write this member, and the later one wins.
      file[registration.saveId] = *registration.lastRecord;
    } else {
      engine::Log::Warning(kTag, "{} was gone before it was ever saved", registration.saveId);
    }
  }
  const std::string text = Utilities::ConvertToJsonString(file, false);
  // Empty text counts as a failed conversion; returning here leaves the file on disk as it was.
  if (text.empty()) {
    engine::Log::Error(kTag, "a record holds an absent value; the old save is kept");
    return;
  }
  if (auto written = engine::WriteFileAtomically(SaveFilePath(), text); !written) {
    engine::Log::Error(kTag, "cannot write {}: {}", SaveFilePath().string(), written.error);
  }
}

}  // namespace quillon

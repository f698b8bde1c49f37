#pragma once
// The puzzle's save file, "save.json" in the data folder: one JSON object with one member
// per registered ISaveable, in registration order, written on one line:
//
//   {"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}}
//
// Loading reads the file once per run, on the first request that finds it; later requests
// use that tree, also after the file has been written again. Saving happens when the
// application is paused or quits and when the save manager is destroyed; it writes a
// temporary file and renames it over the old one, so a crash never leaves half a save.
// A file that is not JSON or whose root is not an object is moved aside as
// save.json.unreadable-<UTC time>, logged, and treated as no file.
//
// Leaving a scene saves just before its objects are torn down, while every saveable still
// exists. A saveable destroyed earlier on its own is written with the record it gave at the
// last save.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "puzzle/framework/save/i_saveable.h"
#include "puzzle/framework/utilities/singleton_component.h"

namespace quillon {

class SaveManager : public SingletonComponent<SaveManager> {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  std::filesystem::path SaveFilePath() const;
  // The registered components still alive, in registration order.
  std::vector<ISaveable*> Saveables() const;
  // Only scene objects (components) can register: they are held weakly.
  void Register(ISaveable* saveable);
  std::optional<JsonRecord> LoadSave(const ISaveable* saveable);
  std::optional<JsonRecord> LoadSave(const std::string& saveId);
  void Save();

 private:
  struct Registration {
    ISaveable* saveable;
    engine::Ref<engine::Object> life;
    std::string saveId;
    std::optional<JsonRecord> lastRecord;
  };

  // Runtime state.
  std::vector<Registration> saveables;
  std::optional<JsonRecord> loadedSave;
  // A duplicate that lost the singleton place never writes over the real one's file.
  bool isInstance = false;
  // Set when a damaged file could not be moved aside: it is never written over.
  bool keepFileUntouched = false;
  engine::ListenerId unloadListener = 0;

  bool ReadFile();
};

}  // namespace quillon

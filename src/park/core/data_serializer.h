#pragma once
// The park's save-file store: `<persistent data directory>/SaveGame/<name>.bin`, one MS-NRBF
// stream whose root is PlayerData.
//
// A save goes to a temporary file in the same folder, is flushed to the disk and then renamed
// over the old file, so a crash or power loss mid-save leaves the previous save whole. A save
// file that exists but cannot be used is never overwritten or deleted: it is moved aside as
// `<name>.bin.unreadable-<UTC timestamp>`, the reason is logged, and Load reports none so the
// caller starts from the default record.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "park/core/player_data.h"

class DataSerializer {
 public:
  // `deleteAllPreferences` empties the platform preferences store (Reset calls it). Creates
  // the save folder and removes the temporary files of saves that were killed half-way.
  DataSerializer(std::filesystem::path persistentDataPath,
                 std::function<void()> deleteAllPreferences);

  // Creates the save folder when it does not exist.
  // The store of the current persistent data folder, made on first use.
  static DataSerializer& Instance();

  void Init();
  // False when the save could not be completed; the previous file is then untouched.
  bool Save(const PlayerData& saveObject, const std::string& fileName);
  std::optional<PlayerData> Load(const std::string& fileName);
  // Deletes every preference, then every file directly inside the save folder.
  void Reset();

  const std::filesystem::path& saveFolder() const { return dir_; }
  std::filesystem::path PathOf(const std::string& fileName) const;

  // Files larger than this are not save files of this game.
  static constexpr uintmax_t kMaxFileSize = 16u << 20;

 private:
  void MoveAside(const std::filesystem::path& path, const std::string& reason);

  std::filesystem::path dir_;
  std::function<void()> deleteAllPreferences_;
};

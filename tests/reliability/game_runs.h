#pragma once
// The game and the save tool run as a player would run them, on a data folder a test
// prepares: what they print, how they end and what the folder holds afterwards.
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/support/child_process.h"
#include "e2e/support/poll_until.h"
#include "engine/core/atomic_file.h"
#include "engine/serial/nrbf/result.h"
#include "park/core/player_data.h"
#include "park/core/player_data_binding.h"

namespace reliability {

inline const std::string kGame = SPLASHFALL_BINARY_DIR "/src/app/splashfall";
inline const std::string kSaveTool = SPLASHFALL_BINARY_DIR "/tools/splashfall-save";
inline const std::string kLevelTool = SPLASHFALL_BINARY_DIR "/tools/levelgen/levelgen";

inline std::filesystem::path SaveFile(const std::filesystem::path& data) {
  return data / "SaveGame" / "data.bin";
}

// Starts the game headless and flat out on `data`, its output going to `output`.
inline std::optional<e2e::ChildProcess> StartGame(const std::filesystem::path& data,
                                                  const std::filesystem::path& output,
                                                  std::vector<std::string> extra = {},
                                                  std::map<std::string, std::string> env = {}) {
  e2e::ChildProcess::Options options;
  options.arguments = {kGame, "--headless", "--fast", "--data-dir", data.string()};
  options.arguments.insert(options.arguments.end(), extra.begin(), extra.end());
  options.environment = std::move(env);
  options.environment.emplace("SDL_AUDIODRIVER", "dummy");
  options.output = output;
  std::string error;
  return e2e::ChildProcess::Start(options, error);
}

inline std::string Text(const std::filesystem::path& file) {
  return engine::ReadTextFile(file).value_or("");
}

inline size_t Count(const std::filesystem::path& file, std::string_view needle) {
  const std::string text = Text(file);
  size_t count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

// Every name under `folder`, relative to it, at any depth.
inline std::set<std::string> Tree(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  }
  return names;
}

// The save as the game's next start would read it: nothing when there is none.
inline std::optional<engine::nrbf::Result<PlayerData>> ReadSave(const std::filesystem::path& data) {
  std::optional<std::vector<uint8_t>> bytes = engine::ReadWholeFile(SaveFile(data));
  if (!bytes) {
    return std::nullopt;
  }
  return PlayerDataBinding::Get().Decode(*bytes);
}

inline uint64_t TotalCoins(const PlayerData& record) {
  uint64_t total = 0;
  for (const LocationData& location : record.locationProgressList) {
    total += location.softCurrency;
  }
  return total;
}

}  // namespace reliability

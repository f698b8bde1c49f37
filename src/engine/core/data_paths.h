#pragma once
// Where the game keeps its saves, preferences and logs: the folder given on the command line
// (--data-dir), else $XDG_DATA_HOME/splashfall, else $HOME/.local/share/splashfall.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class [[nodiscard]] DataPathResult {
 public:
  static DataPathResult Found(std::filesystem::path path) { return {std::move(path), {}}; }
  static DataPathResult Failed(std::string error) { return {{}, std::move(error)}; }

  explicit operator bool() const { return error_.empty(); }
  const std::filesystem::path& operator*() const { return path_; }
  const std::filesystem::path* operator->() const { return &path_; }
  const std::string& error() const { return error_; }

 private:
  DataPathResult(std::filesystem::path path, std::string error)
      : path_(std::move(path)), error_(std::move(error)) {}

  std::filesystem::path path_;
  std::string error_;
};

// Picks the data folder, creates it when missing and checks that it can be written. The
// answer is an absolute path, so a later change of working folder does not move it.
DataPathResult ResolvePersistentDataPath(std::optional<std::filesystem::path> fromCommandLine);

}  // namespace engine

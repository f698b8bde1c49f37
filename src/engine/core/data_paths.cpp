/*
 * Turns the command-line choice or the environment into one absolute, writable data folder.
 * ResolvePersistentDataPath runs its checks in order and returns the first failure as a message,
 * so a path comes back only when each step has passed.
 */
#include "engine/core/data_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::optional<std::filesystem::path> EnvironmentPath(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) {
    return std::nullopt;
  }
  return std::filesystem::path(value);
}

std::optional<std::filesystem::path> DefaultDataPath() {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (auto xdg = EnvironmentPath("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
    return *xdg / "splashfall";
  }
  if (auto home = EnvironmentPath("HOME")) {
    return *home / ".local" / "share" / "splashfall";
  }
  return std::nullopt;
}

}  // namespace

DataPathResult ResolvePersistentDataPath(std::optional<std::filesystem::path> fromCommandLine) {
  // An empty argument is reported rather than replaced by the default folder.
  if (fromCommandLine && fromCommandLine->empty()) {
    return DataPathResult::Failed("--data-dir is empty");
  }
  std::optional<std::filesystem::path> chosen =
      fromCommandLine ? fromCommandLine : DefaultDataPath();
  if (!chosen) {
    return DataPathResult::Failed("neither XDG_DATA_HOME nor HOME is set; use --data-dir");
  }
  std::error_code ec;
  // The normalising works on the text alone: /data/../saves becomes /saves without a look at the
  // disk or at symbolic links.
  std::filesystem::path path = std::filesystem::absolute(*chosen, ec).lexically_normal();
  if (ec) {
    return DataPathResult::Failed(chosen->string() + ": " + ec.message());
  }
  std::filesystem::create_directories(path, ec);
  if (ec) {
    return DataPathResult::Failed("cannot create " + path.string() + ": " + ec.message());
  }
  if (!std::filesystem::is_directory(path, ec)) {
    return DataPathResult::Failed(path.string() + " is not a folder");
  }
  // Creating files in a folder takes search permission as well as write permission.
  if (::access(path.c_str(), W_OK | X_OK) != 0) {
    return DataPathResult::Failed(path.string() + " is not writable");
  }
  return DataPathResult::Found(path);
}

}  // namespace engine

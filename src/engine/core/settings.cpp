/*
 * Answers configuration lookups from the environment and from one JSON object shared by the whole
 * process. Load and Clear replace that object and the getters read it, under the same mutex. The
 * mutex is not recursive, so code called while it is held must not come back into Settings.
 */
#include "engine/core/settings.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "[Settings]";

std::mutex mutex;
nlohmann::json config = nlohmann::json::object();

std::optional<std::string> Environment(std::string_view name) {
  if (name.empty()) {
    return std::nullopt;
  }
  // getenv needs a terminated string, which a string_view does not promise.
  const char* value = std::getenv(std::string(name).c_str());
  if (!value || !*value) {
    return std::nullopt;
  }
  return std::string(value);
}

}  // namespace

std::optional<nlohmann::json> Settings::ParseConfig(std::string_view text) {
  // With exceptions off, bad text gives a discarded value. That is not an object, so it is refused
  // just like a valid array such as [1, 2].
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_object()) {
    return std::nullopt;
  }
  return parsed;
}

void Settings::Load(const std::filesystem::path& dataDir) {
  std::filesystem::path file = dataDir / "config.json";
  nlohmann::json loaded = nlohmann::json::object();
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::optional<std::string> text = ReadTextFile(file);
    std::optional<nlohmann::json> parsed = text ? ParseConfig(*text) : std::nullopt;
    if (parsed) {
      loaded = std::move(*parsed);
    } else {
      Log::Warning(kTag, "{} is not a readable JSON object; using defaults", file.string());
    }
  }
  // Reading and parsing happen before the lock is taken. A missing or damaged file still replaces
  // the old values, with an empty object.
  std::lock_guard lock(mutex);
  config = std::move(loaded);
}

void Settings::Clear() {
  std::lock_guard lock(mutex);
  config = nlohmann::json::object();
}

std::string Settings::GetString(std::string_view key, std::string_view environmentVariable,
                                std::string defaultValue) {
  if (auto value = Environment(environmentVariable)) {
    return *value;
  }
  std::lock_guard lock(mutex);
  auto it = config.find(key);
  if (it == config.end()) {
    return defaultValue;
  }
  // No conversion is made: a number such as 5 gives the default.
  if (!it->is_string()) {
    Log::Warning(kTag, "config.json: \"{}\" is not a string; using the default", key);
    return defaultValue;
  }
  return it->get<std::string>();
}

nlohmann::json Settings::Section(std::string_view key) {
  std::lock_guard lock(mutex);
  auto it = config.find(key);
  if (it == config.end()) {
    return nlohmann::json::object();
  }
  if (!it->is_object()) {
    Log::Warning(kTag, "config.json: \"{}\" is not an object; using the defaults", key);
    return nlohmann::json::object();
  }
  // Returns a copy, which the caller can use after the lock is released.
  return *it;
}

std::string Settings::ApplicationIdentifier() {
  return GetString("application_identifier", "SPLASHFALL_APPLICATION_IDENTIFIER",
                   kDefaultApplicationIdentifier);
}

}  // namespace engine

#pragma once
// The game's configuration: service keys, the application identifier, font paths. Each value
// comes from, in order of precedence, its environment variable, the key in
// <data>/config.json, or the caller's default. The file is optional and only ever read; a
// damaged one is logged and ignored.
//
//   Settings::GetString("attribution_a_key", "SPLASHFALL_ATTRIBUTION_A_KEY", "")
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
 public:
  static constexpr const char* kDefaultApplicationIdentifier = "com.splashfall.game";

  // The settings in a config.json's text: a JSON object, or nothing. Pure, for Load and fuzzing.
  static std::optional<nlohmann::json> ParseConfig(std::string_view text);
  // Reads <dataDir>/config.json, replacing what an earlier Load read.
  static void Load(const std::filesystem::path& dataDir);
  // Forgets the loaded file; values then come from the environment and defaults only.
  static void Clear();

  // An empty environment variable counts as unset; pass an empty name for no override.
  static std::string GetString(std::string_view key, std::string_view environmentVariable,
                               std::string defaultValue);

  // The object under `key` in config.json (a service's own settings), or an empty object
  // when there is none; anything else under the key is logged and ignored.
  static nlohmann::json Section(std::string_view key);

  // "application_identifier", overridden by SPLASHFALL_APPLICATION_IDENTIFIER.
  static std::string ApplicationIdentifier();
};

}  // namespace engine

#pragma once
// The platform's key-value preferences: ints, floats and strings under text keys, kept in
// memory and written to <data>/prefs.json on Save. Each key remembers the type it was stored
// with, and reading it as another type gives the caller's default, so an int 3 never turns
// into a float 3.0. A damaged file is moved aside (never deleted), logged, and the store
// starts empty. Safe to call from any thread.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

// The values in the text of a preferences file, or nothing when any part of it is damaged or
// of another shape: the whole file or nothing, so a file with one bad entry is kept aside
// intact rather than rewritten without it. Pure, for the store and for fuzzing.
std::optional<PrefsValues> ParsePrefsFile(std::string_view text);

class Prefs {
 public:
  // Loads <dataDir>/prefs.json, dropping any unsaved changes of an earlier Open. An empty
  // path gives an empty store that is kept in memory only.
  static void Open(const std::filesystem::path& dataDir);
  // Writes the store atomically when anything changed since the last Open or Save. False when
  // the write failed (the changes stay in memory) or no folder was opened.
  static bool Save();

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string value);
  static std::string GetString(std::string_view key, std::string defaultValue = {});

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  static std::filesystem::path filePath();
};

}  // namespace engine

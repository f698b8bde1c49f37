/*
 * Holds the preferences in one process-wide state behind a mutex. Open replaces the map from disk,
 * the getters and setters touch only memory, and Save writes the whole map back when the dirty
 * flag is set. On disk each entry carries a type tag, which the parser checks strictly. A file
 * that fails the check is renamed aside, and if that fails too, saving is blocked until the next
 * Open.
 */
#include "engine/core/prefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Value = PrefsValue;
using Store = PrefsValues;

// Must match the file exactly. Raising it makes ParsePrefsFile reject existing files, which Open
// then moves aside, unless the parser learns to read the older version.
constexpr int kFormatVersion = 1;
constexpr const char* kTag = "[Prefs]";

struct PrefsState {
  std::mutex mutex;
  std::filesystem::path file;
  Store values;
  bool dirty = false;
  // Set when a damaged file could not be moved aside: writing would destroy it.
  bool keepFileUntouched = false;
};

// A function-local static is built on first use, under the language's own thread-safe
// initialisation, so calls from other static initialisers work too.
PrefsState& State() {
  static PrefsState state;
  return state;
}

// JSON has no NaN or infinities, so those floats are written as text.
nlohmann::json FloatToJson(float value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value > 0 ? "Infinity" : "-Infinity";
  }
  return value;
}

// Accepts whole numbers as well, so a float entry holding 3 reads as 3.0. Text other than the
// three names written by FloatToJson counts as damage.
std::optional<float> FloatFromJson(const nlohmann::json& json) {
  if (json.is_number()) {
    return json.get<float>();
  }
  if (json == "NaN") {
    return std::numeric_limits<float>::quiet_NaN();
  }
  if (json == "Infinity" || json == "-Infinity") {
    float inf = std::numeric_limits<float>::infinity();
    return json == "Infinity" ? inf : -inf;
  }
  return std::nullopt;
}

nlohmann::json ToJson(const Store& values) {
  // Made an object explicitly: a default JSON value is null, so an empty store would be written in
  // a form that ParsePrefsFile rejects.
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      entries[key] = {{"type", "int"}, {"value", *i}};
    } else if (const float* f = std::get_if<float>(&value)) {
      entries[key] = {{"type", "float"}, {"value", FloatToJson(*f)}};
    } else {
      // The last branch assumes a string; a further type added to PrefsValue needs its own branch
      // here and in EntryFromJson, or std::get throws.
      entries[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
  }
  return {{"version", kFormatVersion}, {"entries", std::move(entries)}};
}

std::optional<Value> EntryFromJson(const nlohmann::json& entry) {
  if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
    return std::nullopt;
  }
  const nlohmann::json& type = entry["type"];
  const nlohmann::json& value = entry["value"];
  // An int entry holding 3.0 is refused, since the parser stores that as a floating-point number.
  if (type == "int" && value.is_number_integer()) {
    // The parser keeps non-negative numbers unsigned; check the range on each side.
    using Limits = std::numeric_limits<int>;
    // 3000000000 arrives unsigned and fails against 2147483647. Reading unsigned values as int64_t
    // first would be wrong: 18446744073709551615 would turn into -1 and seem to fit.
    bool fits =
        value.is_number_unsigned()
            ? value.get<uint64_t>() <= static_cast<uint64_t>(Limits::max())
            : value.get<int64_t>() >= Limits::min() && value.get<int64_t>() <= Limits::max();
    if (fits) {
      return static_cast<int>(value.get<int64_t>());
    }
  } else if (type == "float") {
    if (auto f = FloatFromJson(value)) {
      return *f;
    }
  } else if (type == "string" && value.is_string()) {
    return value.get<std::string>();
  }
  return std::nullopt;
}

// Renames the damaged file to prefs.json.unreadable-<UTC time>, adding a counter when that
// name is taken. Returns whether it moved.
bool MoveAside(const std::filesystem::path& file) {
  std::string error;
  std::optional<std::filesystem::path> aside = MoveFileAside(file, UnreadableSuffix(), error);
  if (!aside) {
    Log::Error(kTag, "cannot move unreadable {} aside ({}); it will not be overwritten",
               file.string(), error);
    return false;
  }
  Log::Warning(kTag, "{} is unreadable; moved to {} and starting with empty preferences",
               file.string(), aside->string());
  return true;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  // The map's transparent comparator lets a string_view be looked up without building a
  // std::string.
  auto it = state.values.find(key);
  if (it == state.values.end()) {
    return defaultValue;
  }
  // get_if gives null when the key holds another type, which leads to the default just as a
  // missing key does.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

void Set(std::string_view key, Value value) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  // Replaces the type along with the value: SetFloat on a key that held an int makes it a float
  // key, and GetInt then returns its default.
  state.values.insert_or_assign(std::string(key), std::move(value));
  state.dirty = true;
}

}  // namespace

std::optional<PrefsValues> ParsePrefsFile(std::string_view text) {
  // With exceptions turned off, malformed text yields a discarded value, which fails the is_object
  // test below.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  // Compared as JSON values: a version of the wrong type is a file of another shape, never a
  // type error.
  if (!root.is_object() || !root.contains("version") ||
      root["version"] != nlohmann::json(kFormatVersion) || !root.contains("entries") ||
      !root["entries"].is_object()) {
    return std::nullopt;
  }
  Store values;
  for (const auto& [key, entry] : root["entries"].items()) {
    std::optional<Value> value = EntryFromJson(entry);
    if (!value) {
      return std::nullopt;
    }
    values.emplace(key, std::move(*value));
  }
  return values;
}

void Prefs::Open(const std::filesystem::path& dataDir) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  state.file = dataDir.empty() ? std::filesystem::path() : dataDir / "prefs.json";
  // Everything is reset before the disk is touched, so each early return below leaves an empty
  // store with nothing to save.
  state.values.clear();
  state.dirty = false;
  state.keepFileUntouched = false;
  if (state.file.empty()) {
    return;
  }
  RemoveStaleTemporaries(dataDir);
  std::error_code ec;
  // Having no file is an ordinary first run: the store stays empty and a later Save creates the
  // file.
  if (!std::filesystem::exists(state.file, ec)) {
    return;
  }
  std::optional<std::string> text = ReadTextFile(state.file);
  // A file that cannot be read and one that cannot be parsed end the same way, with no values and
  // an attempt to move it aside.
  std::optional<Store> values = text ? ParsePrefsFile(*text) : std::nullopt;
  if (values) {
    state.values = std::move(*values);
  } else {
    state.keepFileUntouched = !MoveAside(state.file);
  }
}

bool Prefs::Save() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  // Nothing to write counts as success as long as a folder is open, and the disk is left alone.
  if (!state.dirty) {
    return !state.file.empty();
  }
  if (state.file.empty() || state.keepFileUntouched) {
    Log::Error(kTag, "preferences not saved: {}",
               state.file.empty() ? "no data folder opened" : "the damaged file is in the way");
    return false;
  }
  FileWriteResult written = WriteFileAtomically(state.file, ToJson(state.values).dump(2));
  if (!written) {
    Log::Error(kTag, "preferences not saved: {}", written.error);
    return false;
  }
  // Cleared only after a successful write, so a failed Save can be tried again. The lock is held
  // throughout; otherwise a Set made during the write could have its dirty mark wiped here and
  // never reach the disk.
  state.dirty = false;
  return true;
}

void Prefs::SetInt(std::string_view key, int value) {
  Set(key, value);
}
int Prefs::GetInt(std::string_view key, int defaultValue) {
  return Get<int>(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
  return Get<float>(key, defaultValue);
}
void Prefs::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}
std::string Prefs::GetString(std::string_view key, std::string defaultValue) {
  return Get<std::string>(key, std::move(defaultValue));
}

bool Prefs::HasKey(std::string_view key) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  return state.values.find(key) != state.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  // Deleting a missing key leaves dirty as it was, which spares the next Save a pointless write.
  if (auto it = state.values.find(key); it != state.values.end()) {
    state.values.erase(it);
    state.dirty = true;
  }
}

void Prefs::DeleteAll() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  state.values.clear();
  // Only memory is emptied here; the file keeps its old entries until Save.
  state.dirty = true;
}

std::filesystem::path Prefs::filePath() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  // Returned as a copy made under the lock; empty when no folder is open.
  return state.file;
}

}  // namespace engine

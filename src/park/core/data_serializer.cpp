/*
 * Stores PlayerData as one file per name and hands back an empty optional whenever there is
 * nothing usable to load. Save encodes the record and passes the bytes to an atomic write. Load
 * goes through its checks from cheap to costly (name, existence, file type, size, reading,
 * decoding), and a file that fails from the type check on goes to MoveAside. Failures are logged
 * and returned rather than thrown by the file system calls made here, which take an error_code.
 */
#include "park/core/data_serializer.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/atomic_file.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "park/core/player_data_binding.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "[DataSerializer]";

// Limits the name to a single path component under '/' rules, so "a/b", ".." and an empty name are
// refused. A null character is refused because system calls would end the path there.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// Contains no colons or slashes, so it can be part of a file name; two calls within the same
// second give the same text.
std::string Timestamp() {
  auto seconds = static_cast<int64_t>(engine::DateTime::UtcNow().ToUnixSeconds());
  return fmt::format("{:%Y%m%dT%H%M%SZ}", std::chrono::sys_seconds(std::chrono::seconds(seconds)));
}

}  // namespace

DataSerializer::DataSerializer(fs::path persistentDataPath,
                               std::function<void()> deleteAllPreferences)
    : dir_(std::move(persistentDataPath) / "SaveGame"),
      deleteAllPreferences_(std::move(deleteAllPreferences)) {
  // The folder has to exist before it is searched for leftovers.
  Init();
  // A run killed in the middle of a save leaves its temporary file behind.
  engine::RemoveStaleTemporaries(dir_);
}

void DataSerializer::Init() {
  std::error_code ec;
  // A folder that already exists is not an error, so Init can be called repeatedly.
  fs::create_directories(dir_, ec);
  if (ec) {
    engine::Log::Error(kTag, "cannot create the save folder {}: {}", dir_.string(), ec.message());
  }
}

fs::path DataSerializer::PathOf(const std::string& fileName) const {
  return dir_ / (fileName + ".bin");
}

bool DataSerializer::Save(const PlayerData& saveObject, const std::string& fileName) {
  if (!IsPlainName(fileName)) {
    engine::Log::Error(kTag, "refusing to save under the name '{}'", fileName);
    return false;
  }
  engine::FileWriteResult written =
      engine::WriteFileAtomically(PathOf(fileName), PlayerDataBinding::Get().Encode(saveObject));
  if (!written) {
    engine::Log::Error(kTag, "save failed, the previous save is kept: {}", written.error);
  }
  return written.ok;
}

std::optional<PlayerData> DataSerializer::Load(const std::string& fileName) {
  if (!IsPlainName(fileName)) {
    engine::Log::Error(kTag, "refusing to load the name '{}'", fileName);
    return std::nullopt;
  }
  Init();
  fs::path path = PathOf(fileName);
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    return std::nullopt;
  }
  if (!fs::is_regular_file(status)) {
    MoveAside(path, "it is not a regular file");
    return std::nullopt;
  }
  // The size is checked before reading, so an oversized file is not pulled into memory. The limit
  // is 16 x 1,048,576 = 16,777,216 bytes, and a file of exactly that size still passes.
  uintmax_t size = fs::file_size(path, ec);
  if (ec || size > kMaxFileSize) {
    MoveAside(path, ec ? ec.message() : fmt::format("{} bytes is too large for a save", size));
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> bytes = engine::ReadWholeFile(path);
  if (!bytes) {
    MoveAside(path, "it cannot be read");
    return std::nullopt;
  }
  engine::nrbf::Result<PlayerData> data = PlayerDataBinding::Get().Decode(*bytes);
  if (!data) {
    MoveAside(path, data.error().ToString());
    return std::nullopt;
  }
  return std::move(data).value();
}

void DataSerializer::MoveAside(const fs::path& path, const std::string& reason) {
  std::string error;
  std::optional<fs::path> aside = engine::MoveFileAside(path, ".unreadable-" + Timestamp(), error);
  if (!aside) {
    engine::Log::Error(kTag, "{} cannot be used ({}) nor moved aside: {}", path.string(), reason,
                       error);
    return;
  }
  engine::Log::Warning(kTag,
                       "{} cannot be used ({}); moved to {}; starting from the default record",
                       path.string(), reason, aside->filename().string());
}

void DataSerializer::Reset() {
  if (deleteAllPreferences_) {
    deleteAllPreferences_();
  }
  std::error_code ec;
  if (!fs::is_directory(dir_, ec)) {
    return;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(dir_, ec)) {
    std::error_code entryEc;
    // Real subfolders are kept. is_directory follows links, so the symlink test is needed to let a
    // link to a folder be removed; remove then deletes the link and not its target.
    if (entry.is_directory(entryEc) && !entry.is_symlink(entryEc)) {
      continue;
    }
    fs::remove(entry.path(), entryEc);
    if (entryEc) {
      engine::Log::Error(kTag, "cannot delete {}: {}", entry.path().string(), entryEc.message());
    }
  }
}

DataSerializer& DataSerializer::Instance() {
  static std::unique_ptr<DataSerializer> instance;
  const std::filesystem::path& data = engine::Application::persistentDataPath();
  // dir_ is the data folder plus "SaveGame", so its parent is what gets compared. A changed data
  // folder replaces the store and destroys the old one, so callers must not keep the reference
  // across such a change.
  if (!instance || instance->dir_.parent_path() != data) {
    instance = std::make_unique<DataSerializer>(data, [] { engine::Prefs::DeleteAll(); });
  }
  return *instance;
}

#pragma once
// Whole-file reads and crash-safe whole-file writes for the data folder. A write goes to a
// temporary file beside the target, is flushed to the disk and then renamed over the target,
// so at every moment the target holds either the old contents or the new ones in full.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct [[nodiscard]] FileWriteResult {
  bool ok = false;
  std::string error;  // why the write failed; empty when it succeeded

  explicit operator bool() const { return ok; }
};

// Writes `bytes` as the new contents of `path`, creating missing parent folders. On failure
// the old file is untouched and no temporary file is left behind.
FileWriteResult WriteFileAtomically(const std::filesystem::path& path,
                                    std::span<const uint8_t> bytes);
FileWriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

// The whole file, or nothing when it is missing, cannot be read or is not a regular file
// (a folder, a pipe, a device).
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Renames `file` to `<file><suffix>`, or `<file><suffix>-N` when that name is taken, so a
// damaged file is kept for a look rather than overwritten. The new path, or nothing (with the
// reason in `error`) when it cannot be moved.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& file,
                                                   const std::string& suffix, std::string& error);

// ".unreadable-<UTC time of the wall clock>", the suffix a damaged data file is moved aside
// with.
std::string UnreadableSuffix();

// Deletes the temporary files a killed writer left in `folder` (those of processes no longer
// running); a live writer's file is left alone. Returns how many were removed.
size_t RemoveStaleTemporaries(const std::filesystem::path& folder);

// The steps of an atomic write, in order, for fault injection.
enum class WriteStep { CreateTemporary, Write, Sync, Rename, SyncFolder };

// Test seam: the hook is asked before each step and a `true` answer makes that step fail as
// if the operating system had refused it. An empty hook removes it.
void SetWriteFaultHook(std::function<bool(WriteStep)> hook);

}  // namespace engine

// Fuzz target for the puzzle controller's save record (the save file's "lexigrid" member and
// the legacy file alike): any bytes that are a JSON object read into a record whose level
// ids are unique and not empty, whose completed ids come only from an older version, and
// which, written as version 2, reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "puzzle/game/puzzle_save_record.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const quillon::JsonRecord json = quillon::JsonRecord::parse(
      std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
  if (json.is_discarded()) {
    return 0;
  }
  const Lexigrid::PuzzleSaveRecord record = Lexigrid::ReadPuzzleSaveRecord(json);
  std::set<std::string> ids;
  for (const auto& [id, level] : record.levels) {
    Check(!id.empty() && level != nullptr);
    Check(ids.insert(id).second);
  }
  Check(record.version != Lexigrid::PuzzleSaveRecord::kVersion || record.completedIds.empty());
  const quillon::JsonRecord written = Lexigrid::WritePuzzleSaveRecord(record);
  const Lexigrid::PuzzleSaveRecord again =
      Lexigrid::ReadPuzzleSaveRecord(quillon::JsonRecord::parse(written.dump()));
  Check(again.completedIds.empty());
  Check(Lexigrid::WritePuzzleSaveRecord(again) == written);
  return 0;
}

#include "puzzle/framework/save/save_file_reader.h"

namespace quillon {
namespace {
// Deeper than any record the game writes, shallow enough that a hostile file cannot
// exhaust the stack of whoever walks the tree.
constexpr int kMaxDepth = 64;

bool WithinDepth(const JsonRecord& value, int depth) {
  if (!value.is_structured()) {
    return true;
  }
  if (depth > kMaxDepth) {
    return false;
  }
  for (const auto& item : value) {
    if (!WithinDepth(item, depth + 1)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<JsonRecord> SaveFileReader::Parse(std::string_view bytes) {
  JsonRecord root = JsonRecord::parse(bytes, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !WithinDepth(root, 1)) {
    return std::nullopt;
  }
  return root;
}

}  // namespace quillon

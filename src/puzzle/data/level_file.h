#pragma once
// One entry of a category's level files: the file's name in the catalogue and its text.
// A file that could not be read has a name and no text; an empty entry (no name, no text)
// is a gap in the catalogue. Either keeps its place in the level numbering, and the level
// it stands for is unavailable (LevelData::IsAvailable).
#include <optional>
#include <string>

namespace Lexigrid {

struct LevelFile {
  std::string name;
  std::optional<std::string> text;

  bool IsNull() const { return name.empty() && !text; }
};

}  // namespace Lexigrid

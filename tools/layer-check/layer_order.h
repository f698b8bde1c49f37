#pragma once
// The layer order of a source tree and the includes that break it.
//
// The order is a text file, lowest layer first, one rank a line: the folders (relative to
// the tree) of that rank, separated by spaces; `#` starts a comment. A file may include
// files of its own folder and of lower ranks. Includes are checked when they name a path
// under a listed folder, or a file of the tree (as "folder/file.h" from the tree's root);
// system and library headers are not.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layer_check {

class LayerOrder {
 public:
  // Refuses text with no folder or a folder named twice; `error` then says why.
  static std::optional<LayerOrder> Parse(std::string_view text, std::string& error);

  // The longest listed folder holding `file` (a path relative to the tree), or nothing.
  std::optional<std::string> FolderOf(std::string_view file) const;
  int RankOf(const std::string& folder) const;

 private:
  struct Entry {
    std::string folder;
    int rank;
  };
  std::vector<Entry> entries_;
};

struct Violation {
  std::string file;  // relative to the tree
  int line;          // 0 when the file itself is out of place
  std::string message;
};

// Reads every .h, .hpp, .cc and .cpp under `tree` and returns what breaks `order`, sorted
// by file and line.
std::vector<Violation> CheckTree(const std::filesystem::path& tree, const LayerOrder& order);

// "park/x.h:3: ..." for a report.
std::string Describe(const Violation& violation);

}  // namespace layer_check

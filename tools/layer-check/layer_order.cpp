/*
 * Checks that source files include only from their own folder or from lower layers. Parse turns
 * the order text into folders with ranks, where a later line means a higher layer and folders on
 * one line are peers. CheckTree gathers the source files and passes each to CheckFile, which finds
 * the layers of the file and of its includes by path and records what breaks the order. Describe
 * turns a record into a printable line.
 */
#include "layer_order.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace layer_check {
namespace {

namespace fs = std::filesystem;

bool IsSource(const fs::path& path) {
  static const std::set<std::string> kExtensions{".h", ".hpp", ".cc", ".cpp"};
  return kExtensions.contains(path.extension().string());
}

// The slash is required so that park holds park/bank.h but not parking/bank.h; the folder's own
// name is not held either.
bool Holds(std::string_view folder, std::string_view file) {
  return file.size() > folder.size() && file.starts_with(folder) && file[folder.size()] == '/';
}

// Gives forward slashes on every platform, which Holds relies on.
std::string Relative(const fs::path& file, const fs::path& tree) {
  return file.lexically_relative(tree).generic_string();
}

void CheckFile(const fs::path& tree, const std::string& file, const LayerOrder& order,
               std::vector<Violation>& out) {
  std::optional<std::string> folder = order.FolderOf(file);
  if (!folder) {
    out.push_back({file, 0, "is in no layer"});
    return;
  }
  const int rank = order.RankOf(*folder);
  // Accepts quotes and angle brackets alike, and spaces around #. It is static so the pattern is
  // compiled once, not for each file.
  static const std::regex kInclude(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::ifstream in(tree / file);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    std::smatch match;
    if (!std::regex_search(text, match, kInclude)) {
      continue;
    }
    const std::string included = match[1].str();
    std::optional<std::string> target = order.FolderOf(included);
    if (!target) {
      // An include that matches no layer is reported only if it names a file inside the tree.
      if (fs::is_regular_file(tree / included)) {
        out.push_back({file, line, "includes " + included + ", which is in no layer"});
      }
      // Anything else is a system or library header.
    } else if (*target != *folder && order.RankOf(*target) >= rank) {
      // Equal rank in a different folder means a peer, which is barred just as a higher layer is;
      // includes within one folder were let through above.
      const char* how = order.RankOf(*target) == rank ? "a peer" : "a higher layer";
      out.push_back({file, line,
                     "includes " + included + " of " + how + " (" + *folder + " may not include " +
                         *target + ")"});
    }
  }
}

}  // namespace

// On failure gives nullopt and sets `error`; on success `error` is left as it was.
std::optional<LayerOrder> LayerOrder::Parse(std::string_view text, std::string& error) {
  LayerOrder order;
  std::istringstream lines{std::string(text)};
  std::string line;
  int rank = 0;
  while (std::getline(lines, line)) {
    // With no # in the line, find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string folder;
    bool any = false;
    while (words >> folder) {
      if (order.RankOf(folder) >= 0) {
        error = "folder " + folder + " is listed twice";
        return std::nullopt;
      }
      order.entries_.push_back({folder, rank});
      any = true;
    }
    // Only a line that names a folder uses up a rank, so blank and comment lines leave no gaps.
    rank += any ? 1 : 0;
  }
  if (order.entries_.empty()) {
    error = "no layers listed";
    return std::nullopt;
  }
  return order;
}

// The longest folder wins, so a nested folder can have a layer apart from its parent, whatever
// their order in the list.
std::optional<std::string> LayerOrder::FolderOf(std::string_view file) const {
  const Entry* best = nullptr;
  for (const Entry& entry : entries_) {
    if (Holds(entry.folder, file) && (!best || entry.folder.size() > best->folder.size())) {
      best = &entry;
    }
  }
  return best ? std::optional<std::string>(best->folder) : std::nullopt;
}

// Gives -1 for a folder not listed, which Parse uses to detect repeats.
int LayerOrder::RankOf(const std::string& folder) const {
  for (const Entry& entry : entries_) {
    if (entry.folder == folder) {
      return entry.rank;
    }
  }
  return -1;
}

std::vector<Violation> CheckTree(const fs::path& tree, const LayerOrder& order) {
  std::vector<std::string> files;
  for (const auto& item : fs::recursive_directory_iterator(tree)) {
    if (item.is_regular_file() && IsSource(item.path())) {
      files.push_back(Relative(item.path(), tree));
    }
  }
  // Directory iteration has no set order, so sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<Violation> violations;
  for (const std::string& file : files) {
    CheckFile(tree, file, order, violations);
  }
  return violations;
}

std::string Describe(const Violation& violation) {
  std::string where = violation.file;
  if (violation.line > 0) {
    where += ":" + std::to_string(violation.line);
  }
  return where + ": " + violation.message;
}

}  // namespace layer_check

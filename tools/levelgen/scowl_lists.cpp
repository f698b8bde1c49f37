/*
 * Collects the words of the fitting list files in a folder into one sorted set, so a word found in
 * several files is kept once. Nothing is returned unless at least one file fits.
 */
#include "scowl_lists.h"

#include <fstream>
#include <sstream>

#include "puzzle/generator/word_text.h"

namespace levelgen {

using namespace Lexigrid;

namespace {

constexpr const char* kSpellings[] = {"english-words", "american-words"};

}  // namespace

std::optional<std::set<std::string>> ScowlLists::Read(const std::filesystem::path& folder,
                                                      int maxSize, size_t maxLength,
                                                      std::string& error) {
  std::set<std::string> words;
  int files = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    for (const char* spelling : kSpellings) {
      const std::string prefix = std::string(spelling) + ".";
      // The added zero makes an empty or non-numeric suffix parse as 0 instead of throwing, while
      // "35" becomes "035", still 35 in base ten.
      if (!name.starts_with(prefix) || std::stoi("0" + name.substr(prefix.size())) > maxSize) {
        continue;
      }
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      for (const std::string& line : SplitLines(text.str())) {
        if (IsPlainWord(line, 3, maxLength)) {
          words.insert(line);
        }
      }
      ++files;
    }
  }
  // A folder that cannot be opened sets the code and gives no entries; one without fitting files
  // is caught by the count.
  if (ec || files == 0) {
    error = "no SCOWL word lists in " + folder.string() + " (install the scowl package)";
    return std::nullopt;
  }
  return words;
}

}  // namespace levelgen

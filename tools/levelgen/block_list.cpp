/*
 * Holds the listed words in lower case, one taken from each line, and says whether a given word
 * matches one directly or after a common ending is cut off.
 */
#include "block_list.h"

#include <array>

#include "word_text.h"

namespace levelgen {

BlockList BlockList::FromText(std::string_view text) {
  BlockList list;
  for (const std::string& line : SplitLines(text)) {
    const std::string word = Lower(Trim(line));
    if (!word.empty() && word[0] != '#') {
      list.words_.insert(word);
    }
  }
  return list;
}

bool BlockList::Blocks(std::string_view word) const {
  const std::string lower = Lower(word);
  if (words_.count(lower) != 0) {
    return true;
  }
  static constexpr std::array<std::string_view, 6> kEndings = {"s", "es", "ed", "ing", "er", "ers"};
  for (std::string_view ending : kEndings) {
    // With "grab" listed, "grabs" is blocked, while "grabbing" is cut to "grabb" and passes, so
    // such a form needs its own line.
    if (lower.size() > ending.size() && lower.ends_with(ending) &&
        words_.count(lower.substr(0, lower.size() - ending.size())) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace levelgen

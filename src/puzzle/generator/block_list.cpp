#include "puzzle/generator/block_list.h"

#include "puzzle/generator/word_text.h"

namespace Lexigrid {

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
  // Plurals only: a wider net of endings blocks innocent words ("butter", "spices").
  const auto blockedStem = [&](size_t ending) {
    return lower.size() > ending && words_.count(lower.substr(0, lower.size() - ending)) != 0;
  };
  if (lower.ends_with("s") && blockedStem(1)) {
    return true;
  }
  if (lower.ends_with("es") && blockedStem(2)) {
    const std::string stem = lower.substr(0, lower.size() - 2);
    return stem.ends_with("s") || stem.ends_with("x") || stem.ends_with("z") ||
           stem.ends_with("ch") || stem.ends_with("sh");
  }
  return false;
}

}  // namespace Lexigrid

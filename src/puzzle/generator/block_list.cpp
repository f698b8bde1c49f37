/*
 * Loads a word list and answers whether a word is on it. FromText sorts lines into plain words and
 * digests; Blocks lowers the word, then asks Listed about it and about the stems left by removing
 * a plural ending.
 */
#include "puzzle/generator/block_list.h"

#include "puzzle/framework/utilities/utilities.h"
#include "puzzle/generator/word_text.h"

namespace Lexigrid {
namespace {
constexpr std::string_view kDigestPrefix = "md5:";
}  // namespace

BlockList BlockList::FromText(std::string_view text) {
  BlockList list;
  for (const std::string& line : SplitLines(text)) {
    const std::string word = Lower(Trim(line));
    if (word.starts_with(kDigestPrefix)) {
      list.digests_.insert(word.substr(kDigestPrefix.size()));
    } else if (!word.empty() && word[0] != '#') {
      list.words_.insert(word);
    }
  }
  return list;
}

// Expects lower-case input. The hash is computed only when the plain words miss and there are
// digests to compare.
bool BlockList::Listed(const std::string& lower) const {
  return words_.count(lower) != 0 ||
         (!digests_.empty() && digests_.count(quillon::Utilities::CalculateMD5Hash(lower)) != 0);
}

bool BlockList::Blocks(std::string_view word) const {
  const std::string lower = Lower(word);
  if (Listed(lower)) {
    return true;
  }
  // Plurals only: a wider net of endings blocks innocent words ("butter", "spices").
  const auto blockedStem = [&](size_t ending) {
    // The size check keeps a bare "s" or "es" from being looked up as an empty stem.
    return lower.size() > ending && Listed(lower.substr(0, lower.size() - ending));
  };
  if (lower.ends_with("s") && blockedStem(1)) {
    return true;
  }
  // With "fox" listed, "foxes" is blocked because the stem ends in x. With "car" listed, "cares"
  // passes, since r does not take -es.
  if (lower.ends_with("es") && blockedStem(2)) {
    const std::string stem = lower.substr(0, lower.size() - 2);
    return stem.ends_with("s") || stem.ends_with("x") || stem.ends_with("z") ||
           stem.ends_with("ch") || stem.ends_with("sh");
  }
  return false;
}

}  // namespace Lexigrid

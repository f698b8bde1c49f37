/*
 * Cleans up word-list text by splitting, trimming, changing case and testing for plain words.
 * Letters are recognised by their ASCII ranges, not by locale, so other bytes pass through Lower
 * and Upper unchanged and make IsPlainWord fail.
 */
#include "puzzle/generator/word_text.h"

#include <algorithm>

namespace Lexigrid {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // "a\n\nb\n" gives "a", "" and "b": blank lines inside the text are kept, while the final line
  // feed opens no further line. Empty text gives no lines.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string line(text.substr(start, end - start));
    std::erase(line, '\r');
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::string Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  return std::string(text);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return lower;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  return upper;
}

// An empty word passes only when `minLength` is 0, since the letter test holds for no letters.
bool IsPlainWord(std::string_view word, size_t minLength, size_t maxLength) {
  return word.size() >= minLength && word.size() <= maxLength &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace Lexigrid

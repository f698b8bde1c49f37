#pragma once
// The words a player could spell from a wheel of letters: every word of the game's word
// lists (the puzzle's definitions and its extra-word dictionary) of three letters or more
// that the wheel's letters make, each letter used once. Longest first, then alphabetical, as
// a player hunts for the long words before the short ones.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app::autoplay {

class WordFinder {
 public:
  // Upper-case words; duplicates are kept once.
  explicit WordFinder(std::vector<std::string> words);
  // The words of content/puzzle/definitions.json and extra_words.txt; empty when missing.
  static WordFinder Load(const std::filesystem::path& contentFolder);

  std::vector<std::string> WordsFrom(std::string_view letters) const;
  size_t size() const { return words_.size(); }

 private:
  std::vector<std::string> words_;
};

// For each letter of `word`, the index of a wheel letter, never the same one twice; empty
// when the wheel cannot spell it.
std::vector<int> WheelPath(std::string_view wheel, std::string_view word);

}  // namespace app::autoplay

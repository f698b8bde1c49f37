/*
 * Keeps one sorted word list and filters it for each wheel. Load gathers both files into a single
 * list, the constructor sorts it and drops repeats, and WordsFrom keeps the words WheelPath can
 * lay over the wheel, in the list's order.
 */
#include "app/autoplay/word_finder.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"

namespace app::autoplay {
namespace {

constexpr size_t kShortestWord = 3;

std::string Upper(std::string word) {
  for (char& c : word) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return word;
}

}  // namespace

WordFinder::WordFinder(std::vector<std::string> words) : words_(std::move(words)) {
  // This order also puts equal words side by side, which std::unique needs to drop them.
  std::sort(words_.begin(), words_.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  });
  words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
}

WordFinder WordFinder::Load(const std::filesystem::path& contentFolder) {
  std::vector<std::string> words;
  if (std::optional<std::string> text =
          engine::ReadTextFile(contentFolder / "puzzle" / "definitions.json")) {
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so adds
    // no words.
    const nlohmann::json definitions = nlohmann::json::parse(*text, nullptr, false);
    if (definitions.is_object()) {
      for (const auto& [word, definition] : definitions.items()) {
        // Upper case because WheelPath compares characters exactly; the wheel's letters must be
        // upper case too.
        words.push_back(Upper(word));
      }
    }
  }
  if (std::optional<std::string> text =
          engine::ReadTextFile(contentFolder / "puzzle" / "extra_words.txt")) {
    std::istringstream lines(*text);
    for (std::string word; std::getline(lines, word);) {
      if (!word.empty()) {
        words.push_back(Upper(word));
      }
    }
  }
  return WordFinder(std::move(words));
}

std::vector<std::string> WordFinder::WordsFrom(std::string_view letters) const {
  std::vector<std::string> found;
  for (const std::string& word : words_) {
    if (word.size() >= kShortestWord && word.size() <= letters.size() &&
        !WheelPath(letters, word).empty()) {
      found.push_back(word);
    }
  }
  return found;
}

std::vector<int> WheelPath(std::string_view wheel, std::string_view word) {
  std::vector<bool> used(wheel.size(), false);
  std::vector<int> path;
  for (char letter : word) {
    size_t i = 0;
    // Takes the first unused match: "ABBA" on the wheel "BAAB" gives 1, 0, 3, 2.
    while (i < wheel.size() && (used[i] || wheel[i] != letter)) {
      ++i;
    }
    if (i == wheel.size()) {
      // One letter that can't be placed discards the whole path.
      return {};
    }
    used[i] = true;
    path.push_back(static_cast<int>(i));
  }
  return path;
}

}  // namespace app::autoplay

#pragma once
// Makes one level from a base word: the words the base's letters spell (from the level
// vocabulary), laid out as a crossword with coin letters or as a word list, and the level
// file's JSON. Refuses (nothing) when the base spells too few words or they do not cross.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "puzzle/generator/crossword.h"
#include "puzzle/generator/letter_counts.h"
#include "puzzle/utilities/seeded_random.h"

namespace Lexigrid {

struct VocabularyWord {
  std::string word;  // lower case
  LetterCounts letters;
  bool familiar = false;
};

struct LevelRequest {
  std::string id;
  std::string base;  // lower case
  bool list = false;
  int wanted = 3;  // words in the level
  int coins = 1;   // coin letters on a grid level
};

struct MadeLevel {
  nlohmann::ordered_json json;
  std::vector<std::string> words;  // lower case, in file order
  double compactness = 0.0;        // grid levels
};

class LevelMaker {
 public:
  static constexpr int kCrosswordAttempts = 60;
  // A grid sparser than this is tried again with another base word.
  static constexpr double kWantedCompactness = 0.42;

  explicit LevelMaker(const std::vector<VocabularyWord>& vocabulary) : vocabulary_(vocabulary) {}

  std::optional<MadeLevel> Make(const LevelRequest& request, SeededRandom& random) const;

 private:
  // Words spelled from the base, the base first, then familiar words, then the rest.
  std::vector<std::string> Spellable(const std::string& base, SeededRandom& random) const;
  std::optional<MadeLevel> MakeGrid(const LevelRequest& request,
                                    const std::vector<std::string>& words,
                                    SeededRandom& random) const;
  std::optional<MadeLevel> MakeList(const LevelRequest& request,
                                    const std::vector<std::string>& words,
                                    SeededRandom& random) const;
  static std::string Wheel(const std::string& base, const std::vector<std::string>& words,
                           SeededRandom& random);

  const std::vector<VocabularyWord>& vocabulary_;
};

}  // namespace Lexigrid

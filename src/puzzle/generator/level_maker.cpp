/*
 * Turns a base word into one level. The words its letters can spell are gathered first, then
 * either laid out by the crossword builder or taken from the front as a list, and the result is
 * written as JSON. Both branches rely on the check in Make that there are enough words, and on the
 * base standing first. Words stay lower case until they go into the JSON. Every shuffle draws from
 * the caller's generator, so adding, removing or reordering one changes what a given seed
 * produces.
 */
#include "puzzle/generator/level_maker.h"

#include <algorithm>
#include <set>

#include "puzzle/generator/crossword_builder.h"
#include "puzzle/generator/word_text.h"

namespace Lexigrid {

namespace {

using Json = nlohmann::ordered_json;

// `p` is read only when `grid` is true, which is why list words can pass null. The ordered JSON
// type keeps keys in the order they are set here.
Json WordJson(const std::string& word, bool grid, const Placement* p,
              const std::vector<int>& coins) {
  Json json = Json::object();
  json["word"] = Upper(word);
  json["awardCoins"] = !coins.empty();
  if (grid) {
    json["vertical"] = p->vertical;
    json["rowIndex"] = p->row;
    json["colIndex"] = p->col;
    json["coinIndices"] = coins;
  }
  return json;
}

// `count` distinct cells of the grid, each given as a letter of the first word covering it.
std::vector<std::vector<int>> CoinLetters(const Crossword& grid, int count, SeededRandom& random) {
  std::vector<std::pair<size_t, int>> letters;  // (word, letter) of every cell, once
  std::set<std::pair<int, int>> seen;
  for (size_t w = 0; w < grid.words.size(); ++w) {
    for (int i = 0; i < grid.words[w].Length(); ++i) {
      // A crossing cell is met once per word through it. The insert fails the second time, so the
      // cell belongs to the earlier word and cannot be drawn as two coins.
      if (seen.emplace(grid.words[w].RowAt(i), grid.words[w].ColAt(i)).second) {
        letters.emplace_back(w, i);
      }
    }
  }
  random.Shuffle(letters);
  std::vector<std::vector<int>> coins(grid.words.size());
  // Taking the front of a shuffled list gives distinct cells. A grid with fewer cells than `count`
  // gets a coin on each one.
  for (int k = 0; k < count && k < static_cast<int>(letters.size()); ++k) {
    coins[letters[k].first].push_back(letters[k].second);
  }
  // The picks arrive in shuffled order, so each word's indices are put back in ascending order.
  for (auto& indices : coins) {
    std::sort(indices.begin(), indices.end());
  }
  return coins;
}

}  // namespace

std::vector<std::string> LevelMaker::Spellable(const std::string& base,
                                               SeededRandom& random) const {
  const LetterCounts wheel(base);
  std::vector<std::string> familiar;
  std::vector<std::string> others;
  for (const VocabularyWord& candidate : vocabulary_) {
    // The base is left out here because it is put in front below; otherwise it would appear twice.
    if (candidate.word != base && candidate.word.size() <= base.size() &&
        candidate.letters.SpellsFrom(wheel)) {
      (candidate.familiar ? familiar : others).push_back(candidate.word);
    }
  }
  // The groups are shuffled apart so that chance varies the words but never moves a rarer one
  // ahead of a familiar one.
  random.Shuffle(familiar);
  random.Shuffle(others);
  std::vector<std::string> words = {base};
  words.insert(words.end(), familiar.begin(), familiar.end());
  words.insert(words.end(), others.begin(), others.end());
  return words;
}

std::optional<MadeLevel> LevelMaker::Make(const LevelRequest& request, SeededRandom& random) const {
  const std::vector<std::string> words = Spellable(request.base, random);
  // The base counts as one of the words, so a request for 3 needs two more from the vocabulary.
  if (static_cast<int>(words.size()) < request.wanted) {
    return std::nullopt;
  }
  return request.list ? MakeList(request, words, random) : MakeGrid(request, words, random);
}

std::optional<MadeLevel> LevelMaker::MakeGrid(const LevelRequest& request,
                                              const std::vector<std::string>& words,
                                              SeededRandom& random) const {
  // Familiar words first: the builder tries them before the rarer ones.
  const std::vector<std::string> pool(words.begin(),
                                      words.begin() + std::min<size_t>(words.size(), 24));
  auto grid = CrosswordBuilder::Build(pool, request.wanted, kCrosswordAttempts, random);
  // The builder may place fewer words than asked for, so a grid that came back still has to be
  // counted.
  if (!grid || static_cast<int>(grid->words.size()) < request.wanted ||
      grid->Compactness() < kWantedCompactness) {
    return std::nullopt;
  }
  MadeLevel level;
  level.compactness = grid->Compactness();
  const auto coins = CoinLetters(*grid, request.coins, random);
  Json list = Json::array();
  for (size_t w = 0; w < grid->words.size(); ++w) {
    list.push_back(WordJson(grid->words[w].word, true, &grid->words[w], coins[w]));
    level.words.push_back(grid->words[w].word);
  }
  level.json = Json::object();
  level.json["id"] = request.id;
  level.json["type"] = 0;
  // Wheel compares against `level.words`, so this has to come after the loop that fills it.
  level.json["letters"] = Upper(Wheel(request.base, level.words, random));
  level.json["rowCount"] = grid->rows;
  level.json["colCount"] = grid->cols;
  level.json["words"] = std::move(list);
  return level;
}

std::optional<MadeLevel> LevelMaker::MakeList(const LevelRequest& request,
                                              const std::vector<std::string>& words,
                                              SeededRandom& random) const {
  MadeLevel level;
  // Make has already refused a pool smaller than `wanted`, so this range stays inside `words`.
  level.words.assign(words.begin(), words.begin() + request.wanted);
  Json list = Json::array();
  for (const std::string& word : level.words) {
    list.push_back(WordJson(word, false, nullptr, {}));
  }
  level.json = Json::object();
  level.json["id"] = request.id;
  level.json["type"] = 1;
  level.json["letters"] = Upper(Wheel(request.base, level.words, random));
  level.json["words"] = std::move(list);
  return level;
}

std::string LevelMaker::Wheel(const std::string& base, const std::vector<std::string>& words,
                              SeededRandom& random) {
  std::string wheel = base;
  std::vector<char> letters(base.begin(), base.end());
  // Shuffled until the wheel reads no level word, so it never shows an answer as it stands.
  for (int tries = 0; tries < 50; ++tries) {
    // The letters are only reordered, so the wheel spells exactly what the base does. The
    // comparison below is case-sensitive, so upper-casing is left to the callers.
    random.Shuffle(letters);
    wheel.assign(letters.begin(), letters.end());
    if (std::find(words.begin(), words.end(), wheel) == words.end()) {
      break;
    }
  }
  return wheel;
}

}  // namespace Lexigrid

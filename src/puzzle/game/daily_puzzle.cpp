#include "puzzle/game/daily_puzzle.h"

#include <ctime>
#include <set>

#include <fmt/format.h>

#include "puzzle/generator/level_maker.h"
#include "puzzle/generator/level_validator.h"
#include "puzzle/generator/word_text.h"
#include "puzzle/utilities/seeded_random.h"

namespace Lexigrid {

namespace {

// Bases are a wheel's worth of letters: long enough to spell several words, short enough
// for the wheel.
constexpr size_t kMinBase = 5;
constexpr size_t kMaxBase = 7;

// Every word of the catalogue's levels, lower case, sorted and unique, so the vocabulary
// does not depend on the order the levels were read in.
std::set<std::string> LevelWords(const std::vector<PackInfo>& packInfos) {
  std::set<std::string> words;
  for (const PackInfo& pack : packInfos) {
    for (const CategoryInfo& category : pack.categoryInfos) {
      for (const auto& level : category.LevelDatas) {
        if (!level || !level->IsAvailable()) {
          continue;
        }
        for (const WordData& word : level->Words()) {
          words.insert(Lower(word.Word));
        }
      }
    }
  }
  return words;
}

}  // namespace

CalendarDate CalendarDate::Local(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string CalendarDate::Key() const {
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

uint64_t DailyPuzzle::Seed(const CalendarDate& date) {
  // The yyyymmdd number stirred once, so neighbouring dates start far apart.
  SeededRandom stir(static_cast<uint64_t>(date.year * 10000 + date.month * 100 + date.day));
  return stir.Next();
}

bool DailyPuzzle::IsDaily(const LevelData& level) {
  return level.Id().starts_with(kIdPrefix);
}

std::string DailyPuzzle::DateKeyOf(const LevelData& level) {
  return IsDaily(level) ? level.Id().substr(std::string_view(kIdPrefix).size()) : std::string();
}

std::shared_ptr<LevelData> DailyPuzzle::Make(const std::vector<PackInfo>& packInfos,
                                             const CalendarDate& date) {
  std::vector<VocabularyWord> vocabulary;
  std::vector<std::string> bases;
  for (const std::string& word : LevelWords(packInfos)) {
    vocabulary.push_back({word, LetterCounts(word), true});
    if (word.size() >= kMinBase && word.size() <= kMaxBase) {
      bases.push_back(word);
    }
  }
  SeededRandom random(Seed(date));
  random.Shuffle(bases);
  const LevelMaker maker(vocabulary);
  // The catalogue's words already passed the block list when it was made.
  const BlockList noBlocks;
  const LevelValidator validator(noBlocks);
  LevelRequest request;
  request.id = kIdPrefix + date.Key();
  request.wanted = kWords;
  request.coins = kCoinLetters;
  for (size_t i = 0; i < bases.size() && i < static_cast<size_t>(kBaseTries); ++i) {
    request.base = bases[i];
    const std::optional<MadeLevel> made = maker.Make(request, random);
    if (!made) {
      continue;
    }
    auto level = std::make_shared<LevelData>(made->json.dump(), request.id);
    if (validator.Check(*level).empty()) {
      return level;
    }
  }
  return nullptr;
}

}  // namespace Lexigrid

/*
 * Turns the word sources into the catalogue's files, held in memory as path and text; writing them
 * is the caller's work. Generate filters the common words into a vocabulary, then walks packs,
 * categories and levels in order, taking the next shuffled base word and having LevelMaker build a
 * level from it. The used letter sets and the definitions span the whole catalogue, while the
 * queue of bases starts anew with each pack. One random generator runs through it all, so the
 * order of its draws is part of what a seed gives.
 */
#include "catalogue_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "puzzle/generator/level_maker.h"
#include "puzzle/generator/word_text.h"

namespace levelgen {

namespace {

using Json = nlohmann::ordered_json;
using Colour = std::array<float, 4>;

// The wheel size is also the exact length of the pack's base words, since Bases filters by it.
struct PackPlan {
  const char* name;
  Colour colour;
  int wheel;         // letters on the wheel
  int fewest, most;  // words per level, first and last of the pack
  const char* shape;
  std::array<const char*, 3> categories;
};

// Water-park rides from the shallow end to the high board: the wheel grows by a letter a pack.
constexpr std::array<PackPlan, 4> kPacks = {{
    {"Paddling Pool",
     {0.20f, 0.62f, 0.93f, 1.0f},
     4,
     3,
     5,
     "bubbles",
     {"Ripples", "Puddles", "Splashes"}},
    {"Lazy River", {0.09f, 0.68f, 0.60f, 1.0f}, 5, 4, 6, "waves", {"Drift", "Current", "Meander"}},
    {"Wave Pool", {0.47f, 0.38f, 0.86f, 1.0f}, 6, 5, 8, "diamonds", {"Swell", "Breakers", "Surf"}},
    {"High Dive",
     {0.95f, 0.44f, 0.26f, 1.0f},
     7,
     6,
     9,
     "bubbles",
     {"Springboard", "Platform", "Cannonball"}},
}};

// A t of 0 gives a and 1 gives b; alpha becomes 1 whatever the inputs hold. For 0.20 mixed towards
// 1 by 0.55 the result is 0.20 + 0.80 * 0.55 = 0.64.
Colour Mix(const Colour& a, const Colour& b, float t) {
  return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, 1.0f};
}

Json ColourJson(const Colour& c) {
  // Two decimals keep the file readable; the game reads any number.
  Json json = Json::array();
  for (float v : c) {
    json.push_back(std::round(v * 100.0f) / 100.0f);
  }
  return json;
}

// The index is the pack's place from 0, so the four packs get 12, 15, 18 and 21 shapes.
Json Background(const PackPlan& plan, size_t index, SeededRandom& random) {
  Json json = Json::object();
  json["topColor"] = ColourJson(Mix(plan.colour, {1, 1, 1, 1}, 0.55f));
  json["bottomColor"] = ColourJson(Mix(plan.colour, {0.04f, 0.08f, 0.2f, 1}, 0.35f));
  json["shape"] = plan.shape;
  json["shapeColor"] = ColourJson({1.0f, 1.0f, 1.0f, 0.18f});
  json["shapeCount"] = 12 + 3 * static_cast<int>(index);
  json["shapeSize"] = 0.06 + 0.01 * static_cast<double>(index);
  // This draw comes after the pack's bases are shuffled and before its levels are made; moving it
  // changes the levels of the same seed.
  json["seed"] = random.Below(1 << 30);
  return json;
}

// The base words of one wheel size, in a seeded order.
std::vector<std::string> Bases(const WordSources& words, const BlockList& blockList,
                               const WordNetGlossary& glossary, size_t length,
                               SeededRandom& random) {
  std::vector<std::string> bases;
  for (const std::string& word : words.familiar) {
    // A base has to pass the tests Vocabulary applies as well, so that it can itself be a word of
    // its level.
    if (word.size() == length && words.common.count(word) != 0 && !blockList.Blocks(word) &&
        glossary.Define(word)) {
      bases.push_back(word);
    }
  }
  // The set is walked in sorted order, so the shuffle starts from the same list on each run and
  // the seed alone decides the outcome.
  random.Shuffle(bases);
  return bases;
}

// Keeps only words that have a definition, which Generate relies on when it dereferences Define
// for the words of a level.
std::vector<VocabularyWord> Vocabulary(const WordSources& words, const BlockList& blockList,
                                       const WordNetGlossary& glossary) {
  std::vector<VocabularyWord> vocabulary;
  for (const std::string& word : words.common) {
    if (!blockList.Blocks(word) && glossary.Define(word)) {
      vocabulary.push_back({word, LetterCounts(word), words.familiar.count(word) != 0});
    }
  }
  return vocabulary;
}

void Count(const MadeLevel& level, bool list, CatalogueStats& stats) {
  const int words = static_cast<int>(level.words.size());
  // The first level sets the minimum outright, because the initial 0 would otherwise win each
  // comparison. The test needs the count from before this level, so the increment comes after it.
  stats.fewestWords = stats.levels == 0 ? words : std::min(stats.fewestWords, words);
  stats.mostWords = std::max(stats.mostWords, words);
  stats.words += words;
  ++stats.levels;
  if (list) {
    ++stats.listLevels;
    return;
  }
  stats.leastCompact =
      stats.gridLevels == 0 ? level.compactness : std::min(stats.leastCompact, level.compactness);
  stats.mostCompact = std::max(stats.mostCompact, level.compactness);
  // A running sum until Generate divides it by the number of grid levels; list levels have
  // returned above and do not weigh in.
  stats.meanCompactness += level.compactness;
  ++stats.gridLevels;
}

}  // namespace

CatalogueGenerator::CatalogueGenerator(const WordSources& words, const BlockList& blockList,
                                       const WordNetGlossary& glossary)
    : words_(words), blockList_(blockList), glossary_(glossary) {}

GeneratedCatalogue CatalogueGenerator::Generate(uint64_t seed, std::string& error) const {
  SeededRandom random(seed);
  const std::vector<VocabularyWord> vocabulary = Vocabulary(words_, blockList_, glossary_);
  const LevelMaker maker(vocabulary);
  GeneratedCatalogue out;
  std::set<std::string> usedLetterSets;  // no two levels on the same wheel
  std::map<std::string, std::string> definitions;
  Json packs = Json::array();
  for (size_t p = 0; p < kPacks.size(); ++p) {
    const PackPlan& plan = kPacks[p];
    const std::vector<std::string> bases = Bases(words_, blockList_, glossary_, plan.wheel, random);
    // Shared by the three categories of the pack: a base that was tried, used or not, is not tried
    // again.
    size_t nextBase = 0;
    Json pack = Json::object();
    pack["packName"] = plan.name;
    pack["color"] = ColourJson(plan.colour);
    pack["background"] = Background(plan, p, random);
    pack["categoryInfos"] = Json::array();
    const int packLevels = static_cast<int>(plan.categories.size()) * kLevelsPerCategory;
    for (size_t c = 0; c < plan.categories.size(); ++c) {
      Json category = Json::object();
      category["displayName"] = plan.categories[c];
      category["coinsAwarded"] = 20 + 10 * static_cast<int>(p) + 5 * static_cast<int>(c);
      category["levelFiles"] = Json::array();
      for (int l = 0; l < kLevelsPerCategory; ++l) {
        const int inPack = static_cast<int>(c) * kLevelsPerCategory + l;
        LevelRequest request;
        request.id = fmt::format("p{}c{}l{:02}", p + 1, c + 1, l + 1);
        // With 13 levels a category these are the fifth and the tenth.
        request.list = l % 5 == 4;
        // Integer steps from fewest to most over the 39 levels of a pack. For 3 to 5 words, level
        // 0 wants 3, level 18 still 3 (2 * 18 / 38 is 0), level 19 wants 4 and level 38 wants 5; a
        // list level gets one more.
        request.wanted = plan.fewest + (plan.most - plan.fewest) * inPack / (packLevels - 1) +
                         (request.list ? 1 : 0);
        request.coins = 1 + l % 3;
        std::optional<MadeLevel> level;
        while (!level && nextBase < bases.size()) {
          request.base = bases[nextBase++];
          // Sorting makes anagrams equal: "east" and "seat" both become "aest". The set is filled
          // before the level is made, so after a failed attempt the anagrams of that base are
          // passed over too.
          std::string letterSet = request.base;
          std::sort(letterSet.begin(), letterSet.end());
          if (usedLetterSets.insert(letterSet).second) {
            level = maker.Make(request, random);
          }
        }
        if (!level) {
          error =
              fmt::format("ran out of {}-letter base words at level {}", plan.wheel, request.id);
          // Drops the levels made so far, since the caller recognises failure by the empty files.
          return {};
        }
        for (const std::string& word : level->words) {
          // A word used in several levels overwrites its entry with the same definition, so it is
          // stored once.
          definitions[Upper(word)] = *glossary_.Define(word);
        }
        const std::string file = fmt::format("levels/p{}/c{}/l{:02}.json", p + 1, c + 1, l + 1);
        out.files[file] = level->json.dump(2) + "\n";
        category["levelFiles"].push_back(file);
        Count(*level, request.list, out.stats);
      }
      pack["categoryInfos"].push_back(std::move(category));
    }
    packs.push_back(std::move(pack));
  }
  // The lower bound of 1 keeps a catalogue without grid levels from dividing by zero.
  out.stats.meanCompactness /= std::max(out.stats.gridLevels, 1);

  Json catalogue = Json::object();
  catalogue["wordFile"] = "extra_words.txt";
  catalogue["definitionsFile"] = "definitions.json";
  catalogue["packs"] = std::move(packs);
  out.files["catalogue.json"] = catalogue.dump(2) + "\n";
  out.files["definitions.json"] = Json(definitions).dump(2) + "\n";

  std::string extra;
  for (const std::string& word : words_.extra) {
    // Extra words need no definition, unlike level words; only the block list holds them back.
    if (!blockList_.Blocks(word)) {
      extra += word + "\n";
      ++out.stats.extraWords;
    }
  }
  out.files["extra_words.txt"] = std::move(extra);
  return out;
}

}  // namespace levelgen

#pragma once
// Makes the whole puzzle catalogue from the word lists, deterministically from one seed:
// four packs whose wheels grow from 4 to 7 letters, three categories each, and in every
// category a run of levels whose word count ramps up. A level takes a familiar base word
// (its letters are the wheel, shuffled) and words spelled from it; most levels lay them out
// as a compact crossword with coin letters, every fifth level as a word list.
//
//   CatalogueGenerator generator(words, blockList, glossary);
//   GeneratedCatalogue catalogue = generator.Generate(2026);
//   // catalogue.files: path (relative to content/puzzle) → text
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "puzzle/generator/block_list.h"
#include "wordnet_glossary.h"

namespace levelgen {

using namespace Lexigrid;

struct WordSources {
  std::set<std::string> familiar;  // base words come from here (SCOWL ≤ 20)
  std::set<std::string> common;    // level words (SCOWL ≤ 35)
  std::set<std::string> extra;     // the extra-word dictionary (SCOWL ≤ 70)
};

struct CatalogueStats {
  int levels = 0;
  int gridLevels = 0;
  int listLevels = 0;
  int words = 0;
  int fewestWords = 0;
  int mostWords = 0;
  double leastCompact = 0.0;
  double meanCompactness = 0.0;
  double mostCompact = 0.0;
  int extraWords = 0;
};

struct GeneratedCatalogue {
  std::map<std::string, std::string> files;  // catalogue.json, level files, word list, definitions
  CatalogueStats stats;
};

class CatalogueGenerator {
 public:
  static constexpr int kLevelsPerCategory = 13;

  CatalogueGenerator(const WordSources& words, const BlockList& blockList,
                     const WordNetGlossary& glossary);

  // Empty `files` and the reason in `error` when some level cannot be made.
  GeneratedCatalogue Generate(uint64_t seed, std::string& error) const;

 private:
  const WordSources& words_;
  const BlockList& blockList_;
  const WordNetGlossary& glossary_;
};

}  // namespace levelgen

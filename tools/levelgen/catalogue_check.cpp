/*
 * Loads a catalogue from disk, validates its levels, then looks up each level word in the
 * definitions and each extra word in the block list. Problems are gathered rather than thrown, and
 * an empty list means success. Only an unreadable catalogue or a missing word list makes it return
 * early.
 */
#include "catalogue_check.h"

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "puzzle/data/catalogue_reader.h"
#include "puzzle/data/category_level_datas.h"
#include "puzzle/generator/level_validator.h"
#include "puzzle/generator/word_text.h"

namespace levelgen {

CatalogueCheck CheckWrittenCatalogue(const std::filesystem::path& folder,
                                     const BlockList& blockList) {
  CatalogueCheck check;
  std::string error;
  auto catalogue = Lexigrid::CatalogueReader::Read(folder / "catalogue.json", error);
  if (!catalogue) {
    check.problems.push_back(error);
    return check;
  }
  Lexigrid::CreateCategoryLevelDatas(catalogue->packInfos);
  // Assigns rather than appends, so it has to stay ahead of the steps below that push into the
  // same list.
  check.problems = LevelValidator(blockList).CheckCatalogue(catalogue->packInfos);

  const auto definitionsText = engine::ReadTextFile(folder / catalogue->definitionsFile);
  // Parsing without exceptions turns a missing file, read as empty text, into a value that is not
  // an object, just like broken JSON.
  const auto definitions = nlohmann::json::parse(definitionsText.value_or(""), nullptr, false);
  if (!definitions.is_object()) {
    check.problems.push_back("the definitions " + catalogue->definitionsFile +
                             " are missing or not a JSON object");
  }
  for (const auto& pack : catalogue->packInfos) {
    for (const auto& category : pack.categoryInfos) {
      for (const auto& level : category.LevelDatas) {
        ++check.levels;
        for (const auto& word : level->Words()) {
          // Without an object the words are only counted, so one bad file gives one problem
          // instead of one for each word.
          if (definitions.is_object() && !definitions.contains(word.Word)) {
            check.problems.push_back("level " + level->Id() + ": " + word.Word +
                                     " has no definition");
          }
        }
      }
    }
  }
  const auto extraWords = engine::ReadTextFile(folder / catalogue->wordFile);
  if (!extraWords) {
    check.problems.push_back("the word list " + catalogue->wordFile + " is missing");
    return check;
  }
  for (const std::string& line : SplitLines(*extraWords)) {
    const std::string word = Trim(line);
    if (blockList.Blocks(word)) {
      check.problems.push_back("the word list " + catalogue->wordFile + " holds " + word +
                               ", which is on the block list");
    }
  }
  return check;
}

}  // namespace levelgen

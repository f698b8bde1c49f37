/*
 * Builds a LevelData for every level file and numbers it by position within its category, its pack
 * and the whole game. A file that is absent or unreadable gets an unavailable placeholder instead
 * of being skipped, so the levels after it keep their numbers.
 */
#include "puzzle/data/category_level_datas.h"

#include <memory>

#include "engine/core/log.h"

namespace Lexigrid {

namespace {

std::shared_ptr<LevelData> MakeLevelData(const LevelFile& file, const CategoryInfo& category) {
  if (file.IsNull()) {
    engine::Log::Error("[GameController]", "Null level file in category: " + category.displayName);
    return std::make_shared<LevelData>(
        LevelData::Unavailable("(none) in category " + category.displayName, "is missing"));
  }
  if (!file.text) {
    return std::make_shared<LevelData>(LevelData::Unavailable(file.name, "cannot be read"));
  }
  return std::make_shared<LevelData>(*file.text, file.name);
}

}  // namespace

void CreateCategoryLevelDatas(std::vector<PackInfo>& packInfos) {
  int gameCounter = 1;
  for (size_t p = 0; p < packInfos.size(); ++p) {
    int packCounter = 1;
    auto& categories = packInfos[p].categoryInfos;
    for (size_t c = 0; c < categories.size(); ++c) {
      CategoryInfo& category = categories[c];
      // Makes a repeated call rebuild the list instead of extending it; levels still held
      // elsewhere live on through their shared pointers.
      category.LevelDatas.clear();
      const int count = static_cast<int>(category.levelFiles.size());
      for (int i = 0; i < count; ++i) {
        auto level = MakeLevelData(category.levelFiles[i], category);
        level->PackIndex = static_cast<int>(p);
        level->CategoryIndex = static_cast<int>(c);
        level->LevelIndex = i;
        // Indices count from 0, level numbers from 1. With two categories of 10 levels in each
        // pack, the third level of the second pack's second category is game level 33, pack level
        // 13 and category level 3.
        level->GameLevelNumber = gameCounter + i;
        level->PackLevelNumber = packCounter + i;
        level->CategoryLevelNumber = i + 1;
        category.LevelDatas.push_back(std::move(level));
      }
      // Advanced only after the whole category, because the numbers above already add i.
      gameCounter += count;
      packCounter += count;
    }
  }
}

}  // namespace Lexigrid

// The controller's catalogue queries: locking, completion and finding levels.
#include "puzzle/game/game_controller.h"

namespace Lexigrid {

// Progress is one number: levels up to lastCompletedLevelNumber are done, the next one is open and
// later ones are locked. With 4 completed, level 5 is open (5 > 5 is false) and level 6 is locked.
bool GameController::IsLevelLocked(const LevelData& levelData) const {
  return levelData.GameLevelNumber > lastCompletedLevelNumber + 1;
}

bool GameController::IsLevelCompleted(const LevelData& levelData) const {
  return levelData.GameLevelNumber <= lastCompletedLevelNumber;
}

const LevelData* GameController::LastLevelOf(const CategoryInfo& categoryInfo) const {
  return categoryInfo.LevelDatas.empty() ? nullptr : categoryInfo.LevelDatas.back().get();
}

// Opens together with its first level. An empty category is neither locked here nor completed in
// IsCategoryCompleted.
bool GameController::IsCategoryLocked(const CategoryInfo& categoryInfo) const {
  return !categoryInfo.LevelDatas.empty() && IsLevelLocked(*categoryInfo.LevelDatas.front());
}

// Only the last level is tested; it stands for the whole category as long as level numbers rise
// along the list.
bool GameController::IsCategoryCompleted(const CategoryInfo& categoryInfo) const {
  const LevelData* last = LastLevelOf(categoryInfo);
  return last != nullptr && IsLevelCompleted(*last);
}

bool GameController::IsPackLocked(const PackInfo& packInfo) const {
  return !packInfo.categoryInfos.empty() && IsCategoryLocked(packInfo.categoryInfos.front());
}

bool GameController::IsPackCompleted(const PackInfo& packInfo) const {
  return !packInfo.categoryInfos.empty() && IsCategoryCompleted(packInfo.categoryInfos.back());
}

bool GameController::IsLastLevelInGameCompleted() const {
  return !packInfos.empty() && IsPackCompleted(packInfos.back());
}

// Compares positions, not level numbers. Sizes are cast to int before 1 is taken off, so an empty
// last category gives -1 and not a huge unsigned value.
bool GameController::IsLastLevel(const LevelData& levelData) const {
  if (packInfos.empty() || levelData.PackIndex != static_cast<int>(packInfos.size()) - 1) {
    return false;
  }
  const std::vector<CategoryInfo>& categories = packInfos.back().categoryInfos;
  return !categories.empty() &&
         levelData.CategoryIndex == static_cast<int>(categories.size()) - 1 &&
         levelData.LevelIndex == static_cast<int>(categories.back().LevelDatas.size()) - 1;
}

std::shared_ptr<LevelData> GameController::GetLevelData(int packIndex, int categoryIndex,
                                                        int levelIndex) const {
  if (packIndex < 0 || packIndex >= static_cast<int>(packInfos.size())) {
    return nullptr;
  }
  const std::vector<CategoryInfo>& categories = packInfos[packIndex].categoryInfos;
  if (categoryIndex < 0 || categoryIndex >= static_cast<int>(categories.size())) {
    return nullptr;
  }
  const auto& levels = categories[categoryIndex].LevelDatas;
  if (levelIndex < 0 || levelIndex >= static_cast<int>(levels.size())) {
    return nullptr;
  }
  return levels[levelIndex];
}

// The returned pointer shares the stored record, so a caller's changes to it are changes to the
// saved progress.
std::shared_ptr<LevelSaveData> GameController::GetLevelSaveData(const std::string& levelId) const {
  for (const auto& [id, record] : levelSaveDatas) {
    if (id == levelId) {
      return record;
    }
  }
  return nullptr;
}

// The three outputs are written only on a match, so they keep their old values when this returns
// false. The pack and category pointers point into packInfos and last only while it is unchanged.
// The daily level lives in dailyPack and is not searched.
bool GameController::FindInfos(const std::string& levelId, const PackInfo*& packInfo,
                               const CategoryInfo*& categoryInfo,
                               std::shared_ptr<LevelData>& levelData) const {
  for (const PackInfo& pack : packInfos) {
    for (const CategoryInfo& category : pack.categoryInfos) {
      for (const std::shared_ptr<LevelData>& level : category.LevelDatas) {
        if (level->IsAvailable() && level->Id() == levelId) {
          packInfo = &pack;
          categoryInfo = &category;
          levelData = level;
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace Lexigrid

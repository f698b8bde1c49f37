#pragma once
// The level being played: where it sits in the catalogue, its level and its progress
// record. The pack and category belong to the controller's catalogue, which outlives every
// active level; the level and the record are shared, so completing a level (which removes
// its record from the controller's table) leaves this one valid until the next level starts.
#include <memory>

#include "puzzle/data/category_info.h"
#include "puzzle/data/level_data.h"
#include "puzzle/data/level_save_data.h"
#include "puzzle/data/pack_info.h"

namespace Lexigrid {

struct ActiveLevel {
  const PackInfo* packInfo = nullptr;
  const CategoryInfo* categoryInfo = nullptr;
  std::shared_ptr<LevelData> levelData;
  std::shared_ptr<LevelSaveData> levelSaveData;
};

}  // namespace Lexigrid

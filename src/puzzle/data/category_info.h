#pragma once
// One category of a pack: its title, the coins paid once when its last level is first
// completed, its level files in play order and, built from them at start by the catalogue
// numbering, one LevelData per file in the same order.
#include <memory>
#include <string>
#include <vector>

#include "puzzle/data/level_data.h"
#include "puzzle/data/level_file.h"

namespace Lexigrid {

struct CategoryInfo {
  std::string displayName;
  int coinsAwarded = 0;
  std::vector<LevelFile> levelFiles;
  // Shared, so an ActiveLevel or a list row holding a level never dangles.
  std::vector<std::shared_ptr<LevelData>> LevelDatas;
};

}  // namespace Lexigrid

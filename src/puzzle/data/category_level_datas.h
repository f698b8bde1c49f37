#pragma once
// Numbers the catalogue at start: every category's LevelDatas is rebuilt, one LevelData per
// level file, with its place (pack, category and level index, 0-based) and its numbers
// (across the game, within its pack and within its category, 1-based). Nothing is parsed.
//
// Pack 1 with categories of 3 and 2 levels, pack 2 with one of 4: the first level of pack 2
// is game level 6, pack level 1, category level 1; its last is game level 9, pack level 4.
//
// A gap in a category's level files is logged as "Null level file in category: <name>" and
// a file that could not be read is logged with its name; both still take their number (so
// the levels after them, and the progress saved under those, stay where they are) and
// become unavailable levels that cannot be started.
#include <vector>

#include "puzzle/data/pack_info.h"

namespace Lexigrid {

void CreateCategoryLevelDatas(std::vector<PackInfo>& packInfos);

}  // namespace Lexigrid

/*
 * Builds small packs in memory, runs CreateCategoryLevelDatas on them and checks the numbering,
 * the deferred parsing and the handling of missing files. The level lists are written into the
 * same pack objects that are passed in.
 */
#include "puzzle/data/category_level_datas.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "level_text.h"

namespace {

using Lexigrid::CategoryInfo;
using Lexigrid::CreateCategoryLevelDatas;
using Lexigrid::LevelFile;
using Lexigrid::PackInfo;

// Level ids combine the category name and a zero-based index, so category a holds a_0, a_1 and
// a_2.
CategoryInfo Category(const std::string& name, int levels) {
  CategoryInfo category;
  category.displayName = name;
  for (int i = 0; i < levels; ++i) {
    const std::string id = name + "_" + std::to_string(i);
    category.levelFiles.push_back({id + ".json", puzzle_test::ListLevel(id, {"AT"})});
  }
  return category;
}

// Categories of 3, 2 and 4 levels give nine in all: game numbers 1 to 5 fall in the first pack and
// 6 to 9 in the second.
std::vector<PackInfo> TwoPacks() {
  std::vector<PackInfo> packs(2);
  packs[0].categoryInfos = {Category("a", 3), Category("b", 2)};
  packs[1].categoryInfos = {Category("c", 4)};
  return packs;
}

TEST(CategoryLevelDatasTest, NumbersRunThroughTheGamePackAndCategory) {
  auto packs = TwoPacks();
  CreateCategoryLevelDatas(packs);
  const auto& pack2 = packs[1].categoryInfos[0].LevelDatas;
  ASSERT_EQ(pack2.size(), 4u);
  // The first pack's 3 + 2 levels come before this one, so its game number is 6, while its pack
  // and category numbers restart at 1.
  EXPECT_EQ(pack2.front()->GameLevelNumber, 6);
  EXPECT_EQ(pack2.front()->PackLevelNumber, 1);
  EXPECT_EQ(pack2.front()->CategoryLevelNumber, 1);
  EXPECT_EQ(pack2.back()->GameLevelNumber, 9);
  EXPECT_EQ(pack2.back()->PackLevelNumber, 4);
  EXPECT_EQ(pack2.back()->CategoryLevelNumber, 4);

  const auto& secondCategory = packs[0].categoryInfos[1].LevelDatas;
  // Second level of the second category: 3 + 2 = 5 in both game and pack, but 2 in its category.
  // Numbers start at one, indexes at zero.
  EXPECT_EQ(secondCategory[1]->GameLevelNumber, 5);
  EXPECT_EQ(secondCategory[1]->PackLevelNumber, 5);
  EXPECT_EQ(secondCategory[1]->CategoryLevelNumber, 2);
  EXPECT_EQ(secondCategory[1]->PackIndex, 0);
  EXPECT_EQ(secondCategory[1]->CategoryIndex, 1);
  EXPECT_EQ(secondCategory[1]->LevelIndex, 1);
}

TEST(CategoryLevelDatasTest, ParsesNothingAndRebuildsTheListsWhenRunAgain) {
  auto packs = TwoPacks();
  CreateCategoryLevelDatas(packs);
  // A second run must replace the lists; appending would double their size.
  CreateCategoryLevelDatas(packs);
  for (const auto& pack : packs) {
    for (const auto& category : pack.categoryInfos) {
      ASSERT_EQ(category.LevelDatas.size(), category.levelFiles.size());
      for (const auto& level : category.LevelDatas) {
        EXPECT_FALSE(level->IsLoaded());
      }
    }
  }
}

TEST(CategoryLevelDatasTest, MissingFilesKeepTheirNumbersAndAreUnavailable) {
  auto packs = TwoPacks();
  auto& files = packs[0].categoryInfos[0].levelFiles;
  files[0] = LevelFile{};                                 // a gap in the catalogue
  files[1] = LevelFile{"levels/a_1.json", std::nullopt};  // named, but unreadable
  engine::Log::Capture log;
  CreateCategoryLevelDatas(packs);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "[GameController]", "Null level file in category: a"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[LevelData]", "levels/a_1.json"));

  const auto& levels = packs[0].categoryInfos[0].LevelDatas;
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_FALSE(levels[0]->IsAvailable());
  EXPECT_NE(levels[0]->LoadError().find("category a"), std::string::npos);
  EXPECT_FALSE(levels[1]->IsAvailable());
  EXPECT_EQ(levels[1]->LoadError(), "level file levels/a_1.json cannot be read");
  EXPECT_EQ(levels[1]->GameLevelNumber, 2);
  EXPECT_TRUE(levels[2]->IsAvailable());
  EXPECT_EQ(levels[2]->GameLevelNumber, 3);
  // The two missing files still use up numbers, so later levels keep theirs and the second pack
  // starts at 6.
  EXPECT_EQ(packs[1].categoryInfos[0].LevelDatas.front()->GameLevelNumber, 6);
}

}  // namespace

// The committed catalogue in content/puzzle/, read as the game reads it.
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "puzzle/generator/block_list.h"
#include "catalogue_check.h"
#include "engine/core/atomic_file.h"
#include "puzzle/data/catalogue_reader.h"
#include "puzzle/data/category_level_datas.h"
#include "puzzle/data/level_save_data.h"
#include "puzzle/data/load_extra_words_worker.h"

namespace {

const std::string kContent = std::string(SPLASHFALL_SOURCE_DIR) + "/content/puzzle";

// A failed read is recorded as a test failure and gives an empty catalogue, so the caller still
// gets an object it can walk. The level data is created here because the tests below go through
// LevelDatas.
Lexigrid::Catalogue Shipped() {
  std::string error;
  auto catalogue = Lexigrid::CatalogueReader::Read(kContent + "/catalogue.json", error);
  EXPECT_TRUE(catalogue) << error;
  if (!catalogue) {
    return {};
  }
  Lexigrid::CreateCategoryLevelDatas(catalogue->packInfos);
  return std::move(*catalogue);
}

TEST(ShippedCatalogueTest, PassesTheValidator) {
  const auto blockText =
      engine::ReadTextFile(std::string(SPLASHFALL_SOURCE_DIR) + "/tools/levelgen/block_list.txt");
  ASSERT_TRUE(blockText);
  const auto check =
      levelgen::CheckWrittenCatalogue(kContent, Lexigrid::BlockList::FromText(*blockText));
  // A floor, not an exact count, so levels can be added without touching this test.
  EXPECT_GE(check.levels, 150);
  // Each problem becomes its own failure, so one run lists them all.
  for (const std::string& problem : check.problems) {
    ADD_FAILURE() << problem;
  }
}

TEST(ShippedCatalogueTest, EveryLevelLoadsInNumberOrderWithWheelsFromFourToSevenLetters) {
  const auto catalogue = Shipped();
  ASSERT_EQ(catalogue.packInfos.size(), 4u);
  // Neither the number nor the wheel size is reset between packs or categories: numbering must run
  // 1, 2, 3 and on through the whole catalogue, and the wheel may not shrink at a pack's border
  // either.
  int expectedNumber = 1;
  size_t wheel = 0;
  for (const auto& pack : catalogue.packInfos) {
    EXPECT_FALSE(pack.packName.empty());
    EXPECT_GT(pack.backgroundStyle.shapeCount, 0);
    for (const auto& category : pack.categoryInfos) {
      EXPECT_FALSE(category.displayName.empty());
      EXPECT_GT(category.coinsAwarded, 0);
      for (const auto& level : category.LevelDatas) {
        // Stops at a level that did not load, before its letters and words are read.
        ASSERT_TRUE(level->IsAvailable()) << level->LoadError();
        EXPECT_EQ(level->GameLevelNumber, expectedNumber++);
        EXPECT_GE(level->Letters().size(), wheel) << level->Id();  // wheels never shrink
        wheel = level->Letters().size();
        // Save data newly made from a level must be accepted as fitting that same level.
        EXPECT_TRUE(Lexigrid::LevelSaveData(*level).FitsLevel(*level)) << level->Id();
      }
    }
  }
  EXPECT_EQ(catalogue.packInfos.front().categoryInfos.front().LevelDatas.front()->Letters().size(),
            4u);
  // `wheel` now holds the last level's size. With the first at 4, the last at 7 and no step down,
  // every size in between lies within 4 to 7.
  EXPECT_EQ(wheel, 7u);
}

TEST(ShippedCatalogueTest, GridLevelsCarryCoinLettersAndListLevelsNone) {
  const auto catalogue = Shipped();
  int gridLevels = 0;
  int listLevels = 0;
  for (const auto& pack : catalogue.packInfos) {
    for (const auto& category : pack.categoryInfos) {
      for (const auto& level : category.LevelDatas) {
        int coins = 0;
        for (const auto& word : level->Words()) {
          coins += static_cast<int>(word.CoinIndices.size());
          // The flag and the list of coin positions must agree for each word, in both kinds of
          // level.
          EXPECT_EQ(word.AwardCoins, !word.CoinIndices.empty()) << level->Id() << " " << word.Word;
        }
        if (level->LevelType() == Lexigrid::LevelData::Type::Grid) {
          ++gridLevels;
          EXPECT_GE(coins, 1) << level->Id();
          EXPECT_LE(coins, 3) << level->Id();
        } else {
          ++listLevels;
          EXPECT_EQ(coins, 0) << level->Id();
        }
      }
    }
  }
  // Without these two checks the test would pass on a catalogue that lacks one kind, with that
  // branch never run.
  EXPECT_GT(gridLevels, 0);
  EXPECT_GT(listLevels, 0);
}

TEST(ShippedCatalogueTest, TheWordListBuildsTheDictionaryWithEveryLevelWord) {
  const auto catalogue = Shipped();
  const auto text = engine::ReadTextFile(kContent + "/" + catalogue.wordFile);
  ASSERT_TRUE(text);
  Lexigrid::LoadExtraWordsWorker worker(*text);
  worker.StartWorker();
  // Waits for the worker to report that it has stopped before its words are taken; yielding lets
  // other threads run meanwhile.
  while (!worker.Stopped()) {
    std::this_thread::yield();
  }
  const auto words = worker.TakeAllWords();
  EXPECT_GT(words.size(), 30000u);
  for (const auto& pack : catalogue.packInfos) {
    for (const auto& category : pack.categoryInfos) {
      for (const auto& level : category.LevelDatas) {
        for (const auto& word : level->Words()) {
          // Level words go through the worker's own NormalizeLine before the lookup, so a mere
          // difference in form that it evens out does not count as a missing word.
          EXPECT_EQ(words.count(Lexigrid::LoadExtraWordsWorker::NormalizeLine(word.Word)), 1u)
              << word.Word;
        }
      }
    }
  }
}

}  // namespace

/*
 * Parses catalogue texts and checks the packs, categories and level files that come out, or the
 * error given for unusable text. Level files are looked up by name in a map, so no test needs
 * files on disk.
 */
#include "puzzle/data/catalogue_reader.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

using Lexigrid::Catalogue;
using Lexigrid::CatalogueReader;

// A name absent from the map stands for a file that cannot be read.
std::optional<Catalogue> ParseWith(const std::string& text,
                                   const std::map<std::string, std::string>& files,
                                   std::string& error) {
  return CatalogueReader::Parse(
      text,
      [&](const std::string& name) -> std::optional<std::string> {
        auto it = files.find(name);
        return it == files.end() ? std::nullopt : std::optional(it->second);
      },
      error);
}

TEST(CatalogueReaderTest, ReadsPacksCategoriesAndLevelFilesInOrder) {
  const std::string text = R"({"wordFile":"extra_words.txt","definitionsFile":"d.json","packs":[
    {"packName":"Paddling Pool","color":[0.2,0.4,0.6],
     "background":{"topColor":[0,0,1,1],"shape":"waves","shapeCount":5,"seed":9},
     "categoryInfos":[{"displayName":"Ripples","coinsAwarded":20,
                       "levelFiles":["levels/a.json","levels/gone.json",null]}]},
    {"packName":"Lazy River","categoryInfos":[]}]})";
  std::string error;
  const auto catalogue = ParseWith(text, {{"levels/a.json", "{}"}}, error);
  ASSERT_TRUE(catalogue) << error;
  EXPECT_EQ(catalogue->wordFile, "extra_words.txt");
  EXPECT_EQ(catalogue->definitionsFile, "d.json");
  ASSERT_EQ(catalogue->packInfos.size(), 2u);
  const auto& pool = catalogue->packInfos[0];
  EXPECT_EQ(pool.packName, "Paddling Pool");
  EXPECT_FLOAT_EQ(pool.color.b, 0.6f);
  // The colour lists three components, so alpha is filled in as 1.
  EXPECT_FLOAT_EQ(pool.color.a, 1.0f);
  EXPECT_EQ(pool.backgroundStyle.shape, "waves");
  EXPECT_EQ(pool.backgroundStyle.shapeCount, 5);
  EXPECT_EQ(pool.backgroundStyle.seed, 9u);
  ASSERT_EQ(pool.categoryInfos.size(), 1u);
  const auto& ripples = pool.categoryInfos[0];
  EXPECT_EQ(ripples.displayName, "Ripples");
  EXPECT_EQ(ripples.coinsAwarded, 20);
  ASSERT_EQ(ripples.levelFiles.size(), 3u);
  EXPECT_EQ(ripples.levelFiles[0].text, "{}");
  EXPECT_EQ(ripples.levelFiles[1].name, "levels/gone.json");
  EXPECT_FALSE(ripples.levelFiles[1].text);
  EXPECT_TRUE(ripples.levelFiles[2].IsNull());
  // A pack without a colour gets opaque white.
  EXPECT_EQ(catalogue->packInfos[1].color, glm::vec4(1.0f));
}

TEST(CatalogueReaderTest, RefusesTextThatIsNoCatalogue) {
  // Covers empty text, a wrong top-level type, packs of the wrong type, cut-off JSON and an object
  // without packs. Each must also explain itself through the error.
  for (const char* text : {"", "[]", "{\"packs\": 3}", "{\"packs\": [", "{}"}) {
    std::string error;
    EXPECT_FALSE(ParseWith(text, {}, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace

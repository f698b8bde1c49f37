/*
 * Reads the shipped board and wheel file into typed scene values and spot-checks a few of them,
 * then checks that damaged copies are refused with a message naming the file and the fault. Each
 * copy is made by replacing one piece of the shipped text, so the damage cases depend on how that
 * file is written.
 */
#include "scenes/puzzle/puzzle_scene_values.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/atomic_file.h"

namespace {

using scenes::puzzle::ReadPuzzleSceneValues;

TEST(PuzzleSceneValuesTest, TheGamesFileReadsWithEveryRowOfTheWheel) {
  const std::string file = std::string(SPLASHFALL_SOURCE_DIR) + "/content/puzzle/board_wheel.json";
  const auto result = ReadPuzzleSceneValues(engine::ReadTextFile(file).value_or(""), file);
  ASSERT_TRUE(result.error.empty()) << result.error;
  ASSERT_FALSE(result.values.letterWheel.scaleInfos.empty());
  EXPECT_EQ(result.values.letterWheel.scaleInfos.front().letterCount, 3);
  EXPECT_GT(result.values.uiLine.thickness, 0.0f);
  EXPECT_EQ(result.values.wordBoardList.maxNumberOfColumns, 3);
}

struct Damage {
  const char* name;
  std::string from;
  std::string to;
  const char* problem;  // part of the message
};

class PuzzleSceneValuesDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(PuzzleSceneValuesDamageTest, IsRefusedNamingTheFileAndField) {
  const std::string file = std::string(SPLASHFALL_SOURCE_DIR) + "/content/puzzle/board_wheel.json";
  std::string text = engine::ReadTextFile(file).value_or("");
  const size_t at = text.find(GetParam().from);
  // Stops the case when the shipped file no longer holds the text to be replaced; the damage would
  // otherwise have nowhere to go.
  ASSERT_NE(at, std::string::npos);
  // Only the first occurrence changes. For the case that swaps "{" for "[", that is the first
  // brace in the file.
  text.replace(at, GetParam().from.size(), GetParam().to);
  const auto result = ReadPuzzleSceneValues(text, "board_wheel.json");
  EXPECT_NE(result.error.find("board_wheel.json"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find(GetParam().problem), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, PuzzleSceneValuesDamageTest,
    ::testing::Values(Damage{"MissingField", "\"selectThreshold\": 72,", "", "selectThreshold"},
                      Damage{"UnknownField", "\"thickness\"", "\"thicknes\"", "thicknes"},
                      Damage{"WrongType", "\"cubicSplinePoints\": 20",
                             "\"cubicSplinePoints\": \"many\"", "cubicSplinePoints"},
                      Damage{"NotJson", "{", "[", "not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks a set of independent static helpers for numbers, lists, JSON, hashing, CSV, vectors,
 * files, time and textures. Most tests are plain calls compared with known results. The file tests
 * build small trees in a temporary folder, the time test installs a fixed clock, and the texture
 * test uses a device that records the pixels it is given.
 */
#include "puzzle/framework/utilities/utilities.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/render/null_device.h"
#include "support/temp_dir.h"

namespace {

using quillon::JsonRecord;
using quillon::Utilities;

TEST(UtilitiesTest, GreatestCommonDivisorFromTheSmallerValueDown) {
  struct Case {
    int a, b, expected;
  };
  // The search counts down from the smaller value, so for 13 and 26 the first candidate already
  // fits. With a zero there is nothing to count down from and the result is 1, not the other
  // number as in the usual definition.
  for (const Case& c : {Case{12, 18, 6}, Case{7, 0, 1}, Case{0, 7, 1}, Case{9, 9, 9},
                        Case{13, 26, 13}, Case{8, 15, 1}, Case{100, 75, 25}}) {
    EXPECT_EQ(Utilities::GCD(c.a, c.b), c.expected) << c.a << ", " << c.b;
  }
}

TEST(UtilitiesTest, FilterRemovesInPlaceWhatThePredicateChooses) {
  std::vector<int> list{1, 2, 3, 4};
  // The predicate names what to remove, not what to keep: the even numbers go.
  Utilities::Filter(list, [](int v) { return v % 2 == 0; });
  EXPECT_EQ(list, (std::vector<int>{1, 3}));
}

TEST(UtilitiesTest, MapKeepsOrderAndMayChangeTheType) {
  const std::vector<int> list{3, 1, 2};
  EXPECT_EQ(Utilities::Map(list, [](int v) { return std::to_string(v * 2); }),
            (std::vector<std::string>{"6", "2", "4"}));
}

TEST(UtilitiesTest, JsonOfADictionaryKeepsInsertionOrderAndWritesNoSpaces) {
  JsonRecord data = JsonRecord::object();
  // Inserted out of alphabetical order on purpose, so that sorted keys in the output would fail
  // the test.
  data["b"] = JsonRecord::array({1, 2});
  data["a"] = true;
  EXPECT_EQ(Utilities::ConvertToJsonString(data, false), R"({"b":[1,2],"a":true})");

  JsonRecord sorted = JsonRecord::object();
  sorted["a"] = true;
  sorted["b"] = JsonRecord::array({1, 2});
  EXPECT_EQ(Utilities::ConvertToJsonString(sorted, false), R"({"a":true,"b":[1,2]})");
  // With the flag set, the quotes come out escaped, so the result can be placed inside another
  // JSON string.
  EXPECT_EQ(Utilities::ConvertToJsonString(sorted, true), R"({\"a\":true,\"b\":[1,2]})");
}

TEST(UtilitiesTest, JsonValuesOfEveryKind) {
  struct Case {
    JsonRecord value;
    std::string expected;
  };
  const std::vector<Case> cases{
      {JsonRecord(false), "false"},
      {JsonRecord(-42), "-42"},
      {JsonRecord(std::uint64_t{18446744073709551615u}), "18446744073709551615"},
      {JsonRecord("plain text"), R"("plain text")"},
      {JsonRecord("snow ☃ é"), "\"snow ☃ é\""},
      {JsonRecord::array(), "[]"},
      {JsonRecord::object(), "{}"},
      {JsonRecord::array({JsonRecord::object({{"id", 1}, {"data", "x"}})}),
       R"([{"id":1,"data":"x"}])"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utilities::ConvertToJsonString(c.value, false), c.expected) << c.expected;
  }
}

TEST(UtilitiesTest, QuotesAndBackslashesInKeysAndTextsAreEscaped) {
  JsonRecord data = JsonRecord::object();
  data["say \"hi\""] = "C:\\words";
  const std::string json = Utilities::ConvertToJsonString(data, false);
  EXPECT_EQ(json, R"({"say \"hi\"":"C:\\words"})");
  EXPECT_EQ(JsonRecord::parse(json), data);

  const std::string embedded = Utilities::ConvertToJsonString(data, true);
  // Wrapping the embedded form in quotes makes it one JSON string; parsing that must give back the
  // plain JSON exactly, with both levels of escaping undone.
  EXPECT_EQ(JsonRecord::parse("\"" + embedded + "\"").get<std::string>(), json);
}

TEST(UtilitiesTest, AnAbsentValueIsRefused) {
  JsonRecord data = JsonRecord::object();
  data["levels"] = JsonRecord::array({1, nullptr});
  // One null deep inside is enough to make the whole result empty; no partial JSON is returned.
  EXPECT_EQ(Utilities::ConvertToJsonString(data, false), "");
  EXPECT_EQ(Utilities::ConvertToJsonString(JsonRecord(), false), "");
}

TEST(UtilitiesTest, Md5OfKnownTexts) {
  EXPECT_EQ(Utilities::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Utilities::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(UtilitiesTest, CsvKeepsEmptyLinesAndFields) {
  // The text has four lines: the empty one yields a single empty field, and ",c," yields three,
  // because a separator at either end still bounds a field.
  const auto lines = Utilities::ParseCSVFile("a,b\n\n,c,\nlast", ',');
  const std::vector<std::vector<std::string>> expected{{"a", "b"}, {""}, {"", "c", ""}, {"last"}};
  EXPECT_EQ(lines, expected);
}

TEST(UtilitiesTest, EasingAndCharacterHelpers) {
  // Both curves are cubic: 0.5³ = 0.125, and its mirror image is 1 - 0.125 = 0.875.
  EXPECT_FLOAT_EQ(Utilities::EaseIn(0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Utilities::EaseOut(0.5f), 0.875f);
  EXPECT_EQ(Utilities::CharToLower('Q'), 'q');
  EXPECT_EQ(Utilities::CharToLower('q'), 'q');
  EXPECT_EQ(Utilities::CharToLower('4'), '4');
  int a = 1, b = 2;
  Utilities::SwapValue(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  EXPECT_TRUE(Utilities::CompareLists(std::vector<int>{1, 2}, std::vector<int>{1, 2}));
  EXPECT_FALSE(Utilities::CompareLists(std::vector<int>{1, 2}, std::vector<int>{1}));
}

TEST(UtilitiesTest, RotateTurnsCounterClockwise) {
  // A positive angle takes the x axis to the y axis. The tolerance is needed because the cosine of
  // 90 degrees is not exactly zero in floating point.
  const glm::vec2 turned = Utilities::Rotate({1.0f, 0.0f}, 90.0f);
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
  const glm::vec2 back = Utilities::Rotate({0.0f, 2.0f}, -90.0f);
  EXPECT_NEAR(back.x, 2.0f, 1e-6f);
  EXPECT_NEAR(back.y, 0.0f, 1e-6f);
}

// Creates the parent folders first, since opening a stream does not make them.
void Touch(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << "x";
}

TEST(UtilitiesTest, FindFilePrefersTheFolderItselfThenSearchesDepthFirst) {
  testing_support::TempDir dir;
  Touch(dir / "a" / "deep" / "level_3.json");
  Touch(dir / "b" / "level_3.txt");
  // The name is given without its extension, so both files match. The one under a wins although it
  // lies deeper, because a is searched to the bottom before b.
  EXPECT_EQ(Utilities::FindFile("level_3", dir.path()), dir / "a" / "deep" / "level_3.json");
  Touch(dir / "level_3.csv");
  // A match in the folder itself now comes before those in its subfolders.
  EXPECT_EQ(Utilities::FindFile("level_3", dir.path()), dir / "level_3.csv");
  EXPECT_FALSE(Utilities::FindFile("level_4", dir.path()).has_value());
}

TEST(UtilitiesTest, FilesRecursivelyBreadthFirst) {
  testing_support::TempDir dir;
  Touch(dir / "x" / "y" / "deep.json");
  Touch(dir / "x" / "mid.json");
  Touch(dir / "top.json");
  Touch(dir / "top.txt");
  // Shallow files come first, the reverse of the order in which they were created; top.txt is left
  // out by the pattern.
  const std::vector<std::filesystem::path> expected{dir / "top.json", dir / "x" / "mid.json",
                                                    dir / "x" / "y" / "deep.json"};
  EXPECT_EQ(Utilities::GetFilesRecursively(dir.path(), "*.json"), expected);
  // A folder that does not exist gives an empty list instead of an error.
  EXPECT_TRUE(Utilities::GetFilesRecursively(dir / "missing", "*").empty());
}

class FixedClock final : public engine::WallClock {
 public:
  double UnixSeconds() const override { return 1704164645.25; }
  // An offset of one hour would move the result by 3,600,000 ms if local time slipped in.
  double UtcOffsetSeconds(double) const override { return 3600.0; }
};

TEST(UtilitiesTest, SystemTimeComesFromTheWallClockInUtc) {
  FixedClock clock;
  engine::WallClock::Set(&clock);
  EXPECT_DOUBLE_EQ(Utilities::SystemTimeInMilliseconds(), 1704164645250.0);
  // The clock is a local object, so the global must stop pointing to it before the test returns.
  engine::WallClock::Set(nullptr);
}

// Keeps the pixels of every texture made.
class RecordingDevice : public engine::render::NullDevice {
 public:
  RecordingDevice() : NullDevice({64, 64}) {}
  engine::render::TextureId CreateTexture(int width, int height,
                                          const engine::render::Rgba8* pixels) override {
    // Copies the pixels, so they can be examined after the call. Each call replaces the previous
    // contents, so made holds the latest texture.
    made.assign(pixels, pixels + width * height);
    return NullDevice::CreateTexture(width, height, pixels);
  }
  std::vector<engine::render::Rgba8> made;
};

TEST(UtilitiesTest, ATextureOfOneColour) {
  RecordingDevice device;
  const auto texture = Utilities::CreateTexture(device, 3, 2, {1.0f, 0.0f, 0.0f, 0.5f});
  EXPECT_NE(texture, engine::render::kWhiteTexture);
  ASSERT_EQ(device.made.size(), 6u);
  for (const auto& pixel : device.made) {
    // Alpha 0.5 × 255 = 127.5 is rounded to 128; truncation would give 127.
    EXPECT_EQ(pixel, (engine::render::Rgba8{255, 0, 0, 128}));
  }
  // A zero width leaves no pixels to upload, and the result is the shared white texture.
  EXPECT_EQ(Utilities::CreateTexture(device, 0, 2, glm::vec4(1.0f)), engine::render::kWhiteTexture);
}

}  // namespace

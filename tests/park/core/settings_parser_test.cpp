/*
 * Feeds JSON text to the two SettingsParser entry points and checks both the parsed values and the
 * wording of the errors. The broken and valid documents mostly start from what SettingsFixture
 * builds: a test dumps one to text, sometimes after changing a single field, and passes it on with
 * a file name that the error messages repeat. The rejection cases share one parameterised test,
 * which takes its texts from a table and looks for the place and the reason in the error.
 */
#include "park/core/settings_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "settings_fixture.h"

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// The two fixture arguments come back as locationNumber 1 and multiplier 3. Tables are read at
// index 1 or 2 rather than 0, so a parser that filled only the first row would fail here.
TEST(SettingsParser, ReadsEveryLocationField) {
  json doc = SettingsFixture::ValidLocation(1, 3);
  const auto result = SettingsParser::ParseLocationSettings(doc.dump(), "location_1.json");
  // This has to stop the test on failure, because the next line dereferences the value.
  ASSERT_TRUE(result.ok()) << result.error;
  // The reference points into result, which therefore has to stay alive for the rest of the test.
  const LocationSettings& s = *result.value;
  EXPECT_EQ(s.locationNumber, 1);
  EXPECT_EQ(s.multiplier, 3);
  EXPECT_EQ(s.queueInitialCapacity, 4);
  EXPECT_EQ(s.queueCapacityIncrement, 1);
  EXPECT_EQ(s.queueMaxLevel, 10);
  EXPECT_EQ(s.queueInitialPrice, 100);
  EXPECT_EQ(s.queuePriceIncrement, 10);
  EXPECT_EQ(s.lobbyInitialCapacity, 3);
  EXPECT_EQ(s.lobbyCapacityIncrement, 2);
  EXPECT_EQ(s.lobbyMaxLevel, 12);
  EXPECT_EQ(s.lobbyInitialPrice, 150);
  EXPECT_EQ(s.lobbyPriceIncrement, 20);
  // Numbers such as 0.05 have no exact binary form, so the float fields are compared with a small
  // tolerance instead of bit for bit.
  EXPECT_FLOAT_EQ(s.customerFrequencyInitial, 2.0f);
  EXPECT_FLOAT_EQ(s.customerFrequencyDecrement, 0.05f);
  EXPECT_EQ(s.customerFrequencyMaxLevel, 20);
  EXPECT_EQ(s.frequencyInitialPrice, 120);
  EXPECT_EQ(s.frequencyPriceIncrement, 15);
  // The size checks are ASSERTs because indexing a vector past its end is undefined; a short table
  // must end the test before the row is read.
  ASSERT_EQ(s.speedLevels.size(), 3u);
  // Index 1 holds level 2: speed levels count from 1. Ornament levels count from 0, which is why
  // index 2 further down is described as "level 2".
  EXPECT_EQ(s.speedLevels[1].level, 2);
  EXPECT_EQ(s.speedLevels[1].nextLevelPrice, 200u);
  EXPECT_FLOAT_EQ(s.speedLevels[1].speedFactor, 3.5f);
  ASSERT_EQ(s.ticketLevels.size(), 3u);
  EXPECT_EQ(s.ticketLevels[2].ticketIncome, 9);
  ASSERT_EQ(s.slidesLevels.size(), 3u);
  EXPECT_EQ(s.slidesLevels[2].slidePackLevel, 1);
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  EXPECT_EQ(s.slidesLevels[2].customersPerSlide, (std::array<int32_t, 3>{2, 1, 1}));
  ASSERT_EQ(s.ornaments.size(), 2u);
  EXPECT_EQ(s.ornaments[1].ornamentName, "Palm");
  EXPECT_EQ(s.ornaments[1].ornamentDisplayName, "Palm");
  EXPECT_EQ(s.ornaments[1].activeSprite, "on");
  EXPECT_EQ(s.ornaments[1].inActiveSprite, "off");
  ASSERT_EQ(s.ornaments[1].levels.size(), 3u);
  EXPECT_EQ(s.ornaments[1].levels[2].nextLevelPrice, 300u);
  EXPECT_EQ(s.ornaments[1].levels[2].unlocksAtLevel, 4);
  EXPECT_EQ(s.ornaments[1].levels[2].description, "level 2");
}

TEST(SettingsParser, ReadsGlobalTables) {
  const json doc = SettingsFixture::Valid().global;
  const auto result = SettingsParser::ParseGlobalSettings(doc.dump(), "global_settings.json");
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.value->levels.size(), 121u);
  EXPECT_EQ(result.value->levels[4].level, 5);
  EXPECT_EQ(result.value->levels[4].upgradeProfit, 1005u);
  // A value of 10^12 does not fit in 32 bits, where the unsigned maximum is 4,294,967,295, so this
  // also shows that the points are read at 64-bit width.
  EXPECT_EQ(result.value->levels[120].pointsToLevelUp, 1'000'000'000'000u);
  ASSERT_EQ(result.value->locations.size(), 2u);
  EXPECT_EQ(result.value->locations[1].number, 1);
  EXPECT_EQ(result.value->locations[1].unlocksAtLevel, 5);
}

// The largest uint64_t is 18446744073709551615. A detour through a signed 64-bit integer could not
// hold it, and one through double would round it to 2^64, so only a path that stays unsigned
// passes.
TEST(SettingsParser, KeepsTheFullRangeOfUnsignedPrices) {
  json doc = SettingsFixture::ValidLocation(0, 1);
  doc["speedLevels"][0]["nextLevelPrice"] = std::numeric_limits<uint64_t>::max();
  const auto result = SettingsParser::ParseLocationSettings(doc.dump(), "location_0.json");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.value->speedLevels[0].nextLevelPrice, std::numeric_limits<uint64_t>::max());
}

// One rejected file. The text is a function, so the document is built when the test runs and not
// while the table is being registered. The name becomes part of the test's name, so it must be
// unique and hold only characters gtest accepts there.
struct ShapeCase {
  const char* name;
  std::function<std::string()> text;  // the whole file
  const char* expected;
};

// Applies one change to an otherwise valid location, so a rejection can be put down to that change
// alone. The callback edits the document in place.
std::string Broken(const std::function<void(json&)>& change) {
  json doc = SettingsFixture::ValidLocation(0, 1);
  change(doc);
  return doc.dump();
}

class LocationShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LocationShape, IsRejectedWithItsPlace) {
  const auto result = SettingsParser::ParseLocationSettings(GetParam().text(), "location_0.json");
  EXPECT_FALSE(result.ok());
  // A substring is enough, so a case may leave out the file name at the front or the rest of the
  // sentence at the end.
  EXPECT_THAT(result.error, HasSubstr(GetParam().expected));
}

// The numeric cases sit just outside a type: 3,000,000,000 is above the int32 maximum of
// 2,147,483,647, and 1e39 is above the largest float, about 3.4e38. "MisspeltField" adds
// "speedfactor" beside the correct "speedFactor", so nothing is missing and only the check for
// unknown fields can reject it. The lambda at the end names the tests after the cases.
INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, LocationShape,
    ::testing::Values(
        ShapeCase{"NotJson", [] { return std::string("{\"multiplier\": 1,"); },
                  "location_0.json: not valid JSON near byte"},
        ShapeCase{"Empty", [] { return std::string(); }, "location_0.json: not valid JSON"},
        ShapeCase{"TopLevelArray", [] { return std::string("[1, 2]"); },
                  "location_0.json: the file must be a JSON object"},
        ShapeCase{"MissingField",
                  [] { return Broken([](json& d) { d["speedLevels"][1].erase("speedFactor"); }); },
                  "location_0.json: speedLevels[1]: \"speedFactor\" is missing"},
        ShapeCase{"MissingTable", [] { return Broken([](json& d) { d.erase("ornaments"); }); },
                  "location_0.json: \"ornaments\" is missing"},
        ShapeCase{"TextForNumber",
                  [] { return Broken([](json& d) { d["queueMaxLevel"] = "ten"; }); },
                  "location_0.json: \"queueMaxLevel\" must be a whole number"},
        ShapeCase{
            "FractionForWholeNumber",
            [] { return Broken([](json& d) { d["ticketLevels"][0]["ticketIncome"] = 5.5; }); },
            "location_0.json: ticketLevels[0]: \"ticketIncome\" must be a whole number"},
        ShapeCase{"BeyondInt32",
                  [] { return Broken([](json& d) { d["multiplier"] = 3'000'000'000LL; }); },
                  "\"multiplier\" must be a whole number that fits in 32 bits"},
        ShapeCase{
            "NegativePrice",
            [] { return Broken([](json& d) { d["slidesLevels"][2]["nextLevelPrice"] = -1; }); },
            "slidesLevels[2]: \"nextLevelPrice\" must be a whole number of 0 or more"},
        ShapeCase{"FloatOutOfRange",
                  [] { return Broken([](json& d) { d["speedLevels"][0]["speedFactor"] = 1e39; }); },
                  "speedLevels[0]: \"speedFactor\" is out of the range"},
        ShapeCase{"TwoSlideCounts",
                  [] {
                    return Broken([](json& d) {
                      // A braced list of plain numbers becomes a JSON array, here with two entries
                      // where three are required.
                      d["slidesLevels"][0]["customersPerSlide"] = {1, 0};
                    });
                  },
                  "slidesLevels[0]: \"customersPerSlide\" must be an array of exactly three"},
        ShapeCase{"SlideCountNotWhole",
                  [] {
                    return Broken([](json& d) {
                      // The count is right this time; 0.5 alone breaks the rule, and the message
                      // is the same as for a wrong count.
                      d["slidesLevels"][1]["customersPerSlide"] = {1, 0.5, 0};
                    });
                  },
                  "slidesLevels[1]: \"customersPerSlide\" must be an array of exactly three"},
        ShapeCase{"TableNotArray",
                  [] { return Broken([](json& d) { d["ticketLevels"] = json::object(); }); },
                  "\"ticketLevels\" must be an array of objects"},
        ShapeCase{"RowNotObject", [] { return Broken([](json& d) { d["ticketLevels"][1] = 7; }); },
                  "location_0.json: ticketLevels[1] must be a JSON object"},
        ShapeCase{"MisspeltField",
                  [] { return Broken([](json& d) { d["speedLevels"][2]["speedfactor"] = 1.0; }); },
                  "speedLevels[2]: \"speedfactor\" is not a known field"},
        ShapeCase{"UnknownTopField", [] { return Broken([](json& d) { d["name"] = "Beach"; }); },
                  "location_0.json: \"name\" is not a known field"},
        ShapeCase{"NestedOrnamentRow",
                  [] {
                    // The expected path has two parts, ornaments[1].levels[2], so the outer index
                    // must survive into the error of the inner table.
                    return Broken(
                        [](json& d) { d["ornaments"][1]["levels"][2]["description"] = 3; });
                  },
                  "ornaments[1].levels[2]: \"description\" must be a string"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsParser, NamesTheGlobalFileInItsMessages) {
  json doc = SettingsFixture::Valid().global;
  doc["levels"][3]["upgradeProfit"] = "lots";
  const auto result = SettingsParser::ParseGlobalSettings(doc.dump(), "global_settings.json");
  EXPECT_FALSE(result.ok());
  // Unlike the table above, this compares the whole message, which fixes the file name, the
  // zero-based row index and the ending.
  EXPECT_EQ(result.error,
            "global_settings.json: levels[3]: \"upgradeProfit\" must be a whole number of 0 or "
            "more");
}

}  // namespace

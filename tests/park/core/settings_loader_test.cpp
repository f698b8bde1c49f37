/*
 * Checks that SettingsLoader accepts a valid park and refuses broken ones with a message that
 * names the place of the error. Each broken case starts from the valid fixture, applies its edit,
 * writes the folder and loads it again, then compares the start of the message. Cases are grouped
 * by whether the global file or a location file is at fault. Invalid JSON text has its own test,
 * since the fixture can write nothing but well-formed documents.
 */
#include "park/core/settings_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "settings_fixture.h"

namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(SettingsLoader, LoadsAValidPark) {
  const auto folder = SettingsFixture::Valid().Write("valid");
  const auto result = SettingsLoader::Load(folder);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_TRUE(result.error.empty());
  ASSERT_EQ(result.value->locationSettings.size(), 2u);
  EXPECT_EQ(result.value->locationSettings[1].locationNumber, 1);
  EXPECT_EQ(result.value->locationSettings[1].multiplier, 2);
  EXPECT_EQ(result.value->globalSettings.levels.size(), 121u);
}

// Neither file kind exists here, and the message names the global one.
TEST(SettingsLoader, ReportsAMissingFolder) {
  const auto result = SettingsLoader::Load("/nonexistent/park");
  EXPECT_FALSE(result.ok());
  EXPECT_THAT(result.error, StartsWith("global_settings.json: cannot be read from /nonexistent"));
}

struct BrokenCase {
  // Serves as the test name and as the folder name. It must therefore be unique across both case
  // arrays and hold only letters, digits and underscores, as GoogleTest requires.
  const char* name;
  std::function<void(SettingsFixture&)> breakIt;
  const char* expected;  // the message starts with the file and the place
};

// Returns a reference, so assignments through it change the fixture itself.
json& Loc(SettingsFixture& f, size_t i) {
  return f.locations[i];
}

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsRefusedWithFileTableAndRow) {
  SettingsFixture fixture = SettingsFixture::Valid();
  GetParam().breakIt(fixture);
  const auto result = SettingsLoader::Load(fixture.Write(GetParam().name));
  EXPECT_FALSE(result.ok());
  // Only the start is compared, so the loader may add detail after the expected text, but a
  // different file, table or row fails the test.
  EXPECT_THAT(result.error, StartsWith(GetParam().expected));
}

// Row index and level differ by one: erasing index 56 removes level 57, and erasing index 120
// removes level 121. Relabelling row 119 keeps the row count at 121, which shows that the loader
// looks for each level and does not merely count rows.
const BrokenCase kGlobalCases[] = {
    {"PlayerLevelMissing", [](SettingsFixture& f) { f.global["levels"].erase(56); },
     "global_settings.json: levels: no row for player level 57"},
    {"PlayerLevelOnlyAsDuplicate",
     [](SettingsFixture& f) { f.global["levels"][119]["level"] = 119; },
     "global_settings.json: levels: no row for player level 120"},
    {"LocationLevelsNeverEnd", [](SettingsFixture& f) { f.global["levels"].erase(120); },
     "global_settings.json: levels: no row for location level 121, which a location reaches "
     "from level 120"},
    {"LocationNumberTwice", [](SettingsFixture& f) { f.global["locations"][1]["number"] = 0; },
     "global_settings.json: locations[1]: number 0 is already used by locations[0]"},
    {"LocationNumberGap", [](SettingsFixture& f) { f.global["locations"][1]["number"] = 5; },
     "global_settings.json: locations[1]: number 5 is not between 0 and 1"},
    {"NoLocations", [](SettingsFixture& f) { f.global["locations"] = json::array(); },
     "global_settings.json: locations: has no rows"},
    {"ThresholdOverflowsWithMultiplier",
     [](SettingsFixture& f) {
       // 10^19 fits in 64 bits by itself, but twice that exceeds the maximum of about 1.8 × 10^19.
       // It takes location 1, with multiplier 2, to trigger the error.
       f.global["levels"][120]["pointsToLevelUp"] = 10'000'000'000'000'000'000ULL;
     },
     "global_settings.json: levels[120] (level 121): pointsToLevelUp × multiplier 2 of "
     "location_1.json does not fit in 64 bits"},
    {"RewardTooLargeForMultiplier",
     [](SettingsFixture& f) {
       // Doubled, this is 10^19, which still fits in 64 unsigned bits but lies above 2^63, about
       // 9.2 × 10^18. Rewards thus have a tighter limit than thresholds.
       f.global["levels"][9]["upgradeProfit"] = 5'000'000'000'000'000'000ULL;
     },
     "global_settings.json: levels[9] (level 10): upgradeProfit × multiplier 2 of "
     "location_1.json must stay below 2^63"},
};

// Several cases break a rule through a combination of values. A decrement of 0.1 brings the
// arrival period to 2.0 − 20 × 0.1 = 0 at the top level. The frequency price reaches (120 + 20 ×
// 20 × 3'000'000) × 2 = 2'400'000'240, above the 32-bit maximum of 2'147'483'647. Location 1 has
// multiplier 2 and location 0 has 1, so the choice of location matters in the overflow cases.
const BrokenCase kLocationCases[] = {
    {"LocationFileMissing", [](SettingsFixture& f) { f.locations.pop_back(); },
     "location_1.json: cannot be read"},
    {"NumberNotItsIndex", [](SettingsFixture& f) { Loc(f, 1)["locationNumber"] = 0; },
     "location_1.json: locationNumber: is 0 but this is location 1"},
    {"MultiplierZero", [](SettingsFixture& f) { Loc(f, 0)["multiplier"] = 0; },
     "location_0.json: multiplier: must be 1 or more"},
    {"ArrivalPeriodReachesZero",
     [](SettingsFixture& f) { Loc(f, 1)["customerFrequencyDecrement"] = 0.1; },
     "location_1.json: customerFrequencyInitial: the arrival period at frequency level 20"},
    {"ArrivalPeriodNegativeAtStart",
     [](SettingsFixture& f) { Loc(f, 0)["customerFrequencyInitial"] = -1.0; },
     "location_0.json: customerFrequencyInitial: the arrival period at frequency level 1"},
    {"FrequencyMaxLevelZero",
     [](SettingsFixture& f) { Loc(f, 0)["customerFrequencyMaxLevel"] = 0; },
     "location_0.json: customerFrequencyMaxLevel: must be 1 or more"},
    {"QueueMaxLevelZero", [](SettingsFixture& f) { Loc(f, 0)["queueMaxLevel"] = 0; },
     "location_0.json: queueMaxLevel: must be 1 or more"},
    {"LobbyHoldsNobody", [](SettingsFixture& f) { Loc(f, 0)["lobbyInitialCapacity"] = -2; },
     "location_0.json: lobby capacity: is 0 at level 1"},
    {"QueuePriceOverflows",
     [](SettingsFixture& f) {
       // Both edits are needed. At the fixture's top level of 10 the price would be 100 + 10 × 10
       // × 1'000'000 = 100'000'100, which fits in 32 bits.
       Loc(f, 0)["queueMaxLevel"] = 100;
       Loc(f, 0)["queuePriceIncrement"] = 1'000'000;
     },
     "location_0.json: queue price: is 10000000100 at level 100"},
    {"FrequencyPriceOverflowsWithMultiplier",
     [](SettingsFixture& f) { Loc(f, 1)["frequencyPriceIncrement"] = 3'000'000; },
     "location_1.json: frequency price: is 2400000240 at level 20 with multiplier 2"},
    {"SpeedTrackEmpty", [](SettingsFixture& f) { Loc(f, 0)["speedLevels"] = json::array(); },
     "location_0.json: speedLevels: has no rows"},
    {"SpeedLevelMissing", [](SettingsFixture& f) { Loc(f, 0)["speedLevels"][1]["level"] = 3; },
     "location_0.json: speedLevels: no row for level 2; with 3 rows every level from 1 to 3"},
    {"TicketLevelMissing", [](SettingsFixture& f) { Loc(f, 1)["ticketLevels"][2]["level"] = 4; },
     "location_1.json: ticketLevels: no row for level 3"},
    {"SlidesOutOfOrder",
     [](SettingsFixture& f) {
       // Levels 1 to 3 are all still present, so the order alone is wrong. The message points at
       // index 1, the first row out of place.
       Loc(f, 0)["slidesLevels"][1]["level"] = 3;
       Loc(f, 0)["slidesLevels"][2]["level"] = 2;
     },
     "location_0.json: slidesLevels[1] (level 3): rows must run in ascending order from level 1"},
    {"SlidesStartAtZero",
     [](SettingsFixture& f) {
       // Levels 0, 1 and 2 do ascend, so this case covers the starting level separately from the
       // order.
       for (int i = 0; i < 3; ++i) {
         Loc(f, 0)["slidesLevels"][i]["level"] = i;
       }
     },
     "location_0.json: slidesLevels[0] (level 0): rows must run in ascending order"},
    {"SlidePackOutOfScene",
     [](SettingsFixture& f) { Loc(f, 0)["slidesLevels"][2]["slidePackLevel"] = 3; },
     "location_0.json: slidesLevels[2] (level 3): slidePackLevel must be between 0 and 2"},
    {"SpeedFactorZero",
     [](SettingsFixture& f) { Loc(f, 0)["speedLevels"][1]["speedFactor"] = 0.0; },
     "location_0.json: speedLevels[1] (level 2): speedFactor must be above 0"},
    {"TicketIncomeNegative",
     [](SettingsFixture& f) { Loc(f, 0)["ticketLevels"][0]["ticketIncome"] = -5; },
     "location_0.json: ticketLevels[0] (level 1): ticketIncome must be 0 or more"},
    {"TicketOverflowsOfflinePayout",
     [](SettingsFixture& f) { Loc(f, 1)["ticketLevels"][2]["ticketIncome"] = 1'000'000; },
     "location_1.json: ticketLevels[2] (level 3): ticketIncome × multiplier × 1080"},
    {"TicketOverflowsIncomeFigure",
     [](SettingsFixture& f) {
       // 1000 × 3'000'000 riders is 3 × 10^9, beyond 32 bits. The first and third tickets reach 15
       // and 27 million, so the error falls on the second row although the riders come from the
       // third slides row.
       Loc(f, 0)["slidesLevels"][2]["customersPerSlide"] = {3'000'000, 0, 0};
       Loc(f, 0)["ticketLevels"][1]["ticketIncome"] = 1000;
     },
     "location_0.json: ticketLevels[1] (level 2): ticketIncome × multiplier × 3000000 riders"},
    {"PriceOverflowsWithMultiplier",
     [](SettingsFixture& f) {
       // The price fits in 64 bits until the multiplier of 2 is applied.
       Loc(f, 1)["slidesLevels"][0]["nextLevelPrice"] = 10'000'000'000'000'000'000ULL;
     },
     "location_1.json: slidesLevels[0] (level 1): nextLevelPrice × multiplier 2 does not fit"},
    {"OrnamentWithoutLevelZero",
     [](SettingsFixture& f) {
       // Shifts the rows to levels 1 to 3, a valid numbering for the speed track but not for
       // ornaments, which need a level 0.
       for (int i = 0; i < 3; ++i) {
         Loc(f, 0)["ornaments"][1]["levels"][i]["level"] = i + 1;
       }
     },
     "location_0.json: ornaments[1] (Palm).levels: no row for level 0; with 3 rows every level "
     "from 0 to 2"},
    {"OrnamentLevelGap",
     [](SettingsFixture& f) { Loc(f, 1)["ornaments"][0]["levels"][1]["level"] = 0; },
     "location_1.json: ornaments[0] (IceCream).levels: no row for level 1"},
    {"OrnamentWithoutRows",
     [](SettingsFixture& f) { Loc(f, 1)["ornaments"][0]["levels"] = json::array(); },
     "location_1.json: ornaments[0] (IceCream).levels: has no rows"},
    {"OrnamentUnknownToScene",
     [](SettingsFixture& f) { Loc(f, 0)["ornaments"][0]["ornamentName"] = "Icecream"; },
     "location_0.json: ornaments[0] (Icecream): ornamentName is not one of the ornaments"},
    {"OrnamentTwice",
     [](SettingsFixture& f) { Loc(f, 0)["ornaments"][1]["ornamentName"] = "IceCream"; },
     "location_0.json: ornaments[1] (IceCream): ornamentName is already used by ornaments[0]"},
    {"OrnamentPriceOverflows",
     [](SettingsFixture& f) {
       // This is the top level, which has no upgrade after it, yet its price is checked as well.
       Loc(f, 1)["ornaments"][1]["levels"][2]["nextLevelPrice"] = 10'000'000'000'000'000'000ULL;
     },
     "location_1.json: ornaments[1] (Palm).levels[2] (level 2): nextLevelPrice × multiplier 2"},
    {"LocationFileNotJson", [](SettingsFixture& f) { Loc(f, 1) = "not an object"; },
     "location_1.json: the file must be a JSON object"},
};

auto CaseName = [](const auto& info) { return std::string(info.param.name); };

// The two groups run the same test body and differ in their prefix, so either one can be selected
// with a test filter.
INSTANTIATE_TEST_SUITE_P(Global, BrokenContent, ::testing::ValuesIn(kGlobalCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Location, BrokenContent, ::testing::ValuesIn(kLocationCases), CaseName);

TEST(SettingsLoader, ReportsInvalidJsonWithItsFile) {
  const auto folder = SettingsFixture::Valid().Write("truncated");
  // Overwrites the valid file after Write() has stored it; the text stops after a comma, inside an
  // object that is still open.
  std::ofstream(folder / "location_1.json") << "{\"locationNumber\": 1,";
  const auto result = SettingsLoader::Load(folder);
  EXPECT_FALSE(result.ok());
  EXPECT_THAT(result.error, StartsWith("location_1.json: not valid JSON near byte"));
}

// The number is written without padding, the same form that the fixture uses for its files.
TEST(SettingsLoader, NamesLocationFilesByNumber) {
  EXPECT_EQ(SettingsLoader::LocationFileName(0), "location_0.json");
  EXPECT_EQ(SettingsLoader::LocationFileName(12), "location_12.json");
}

}  // namespace

// Loading arithmetic: the time away and what it pays, and the move of the older layout's
// fields into their present place.
#include "park/core/offline_progress.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

namespace {

// Checks two steps of loading a saved park: the income earned while the player was away, and the
// move of older save fields into their present ones. Both kinds of test start from the default
// record and alter just the fields that matter. Income tests pass the record, the location
// settings and a "now" to ComputeOfflineIncome; the saved date and "now" fix the time away, and
// the location's ticket row fixes the rate. Migration tests fill the old fields, run
// MigrateLegacyProgress on the record in place and compare the result.
constexpr int64_t kTicksPerMinute = 600'000'000;

// The first location has two ticket rows so that the tests can tell a lookup by level from one
// that takes the first row. The last number of a row is its income, so level 2 here earns 11 and
// the second location's single row earns 50.
std::vector<LocationSettings> Settings() {
  LocationSettings first;
  first.ticketLevels = {{1, 0, 4}, {2, 100, 11}};
  LocationSettings second;
  second.ticketLevels = {{1, 0, 50}};
  return {first, second};
}

// Ticket level 2 selects the row that earns 11, which is why the expected incomes below are
// minutes * 11 * 3.
PlayerData SavedAt(int64_t ticks) {
  PlayerData data = PlayerData::GetDefaultPlayerData();
  data.lastDate = engine::DateTime{ticks, engine::DateTimeKind::Local};
  data.locationProgressList[0].ticketLevel = 2;
  return data;
}

// The time away is signed: a negative value stands for a clock that was set back after the save.
struct Away {
  const char* name;
  int64_t ticksAway;
  int32_t income;
};

class OfflineIncomeTest : public ::testing::TestWithParam<Away> {};

TEST_P(OfflineIncomeTest, PaysWholeMinutesUpToTwoHours) {
  const Away& a = GetParam();
  // The base is large enough for both extremes of the table. Going back 600'000'000'000'000'000
  // ticks still leaves a positive date, and adding 637'000'000'000'000'000 stays far below the
  // int64_t limit.
  const int64_t saved = 638'000'000'000'000'000;
  OfflineIncome income =
      ComputeOfflineIncome(SavedAt(saved), Settings(),
                           engine::DateTime{saved + a.ticksAway, engine::DateTimeKind::Local});
  // The time passed is reported raw, neither capped nor clamped: 200 minutes away reads as 200
  // minutes and a clock set back reads as negative. Only the income is limited.
  EXPECT_EQ(income.timePassed.count(), a.ticksAway);
  EXPECT_EQ(income.passiveIncome, a.income);
}

// Income is whole minutes, at most 120, times the ticket income, times 3. Thirty minutes pay 30 *
// 11 * 3 = 990, while 200 minutes are cut to 120 and pay 3960. Part minutes are dropped, so ninety
// seconds pay 33 and one tick short of a minute pays nothing.
const Away kAway[] = {
    {"ThirtyMinutes", 30 * kTicksPerMinute, 30 * 11 * 3},
    {"TwoHundredMinutes", 200 * kTicksPerMinute, 120 * 11 * 3},
    {"ExactlyTwoHours", 120 * kTicksPerMinute, 120 * 11 * 3},
    {"JustUnderAMinute", kTicksPerMinute - 1, 0},
    {"NinetySecondsIsOneMinute", kTicksPerMinute * 3 / 2, 1 * 11 * 3},
    {"ClockSetBack", -45 * kTicksPerMinute, 0},
    {"ClockSetBackCenturies", -600'000'000'000'000'000, 0},
    {"SavedInYearOne", 637'000'000'000'000'000, 120 * 11 * 3},
};

// The case name becomes part of the test's name, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, OfflineIncomeTest, ::testing::ValuesIn(kAway),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OfflineIncome, UsesTheCurrentLocationsTicketRow) {
  PlayerData data = SavedAt(0);
  data.AddLocationProgress(1);
  // With location 1 current the rate is 50, so ten minutes pay 1500. Reading the first location's
  // row by mistake would give 10 * 11 * 3 = 330.
  data.currentLocation = 1;
  OfflineIncome income = ComputeOfflineIncome(data, Settings(), {10 * kTicksPerMinute, {}});
  EXPECT_EQ(income.passiveIncome, 10 * 50 * 3);
}

TEST(OfflineIncome, PaysNothingWithoutATicketRow) {
  PlayerData data = SavedAt(0);
  // No row has level 9, so the lookup finds nothing and the income must be 0 rather than that of a
  // neighbouring row.
  data.locationProgressList[0].ticketLevel = 9;
  EXPECT_EQ(ComputeOfflineIncome(data, Settings(), {10 * kTicksPerMinute, {}}).passiveIncome, 0);
  // Index 5 lies past the end of both the progress list and the settings, so it has to be checked
  // before either is indexed.
  data.currentLocation = 5;
  EXPECT_EQ(ComputeOfflineIncome(data, Settings(), {10 * kTicksPerMinute, {}}).passiveIncome, 0);
}

TEST(OfflineIncome, HugeTicketIncomeSaturatesInsteadOfWrapping) {
  std::vector<LocationSettings> settings = Settings();
  // Index 1 is the level 2 row that SavedAt selects. 100'000'000 * 120 * 3 is 36'000'000'000, well
  // past the int32_t maximum of 2'147'483'647, so the product needs a wider type before it is
  // clamped.
  settings[0].ticketLevels[1].ticketIncome = 100'000'000;
  OfflineIncome income = ComputeOfflineIncome(SavedAt(0), settings, {200 * kTicksPerMinute, {}});
  EXPECT_EQ(income.passiveIncome, std::numeric_limits<int32_t>::max());
}

TEST(MigrateLegacyProgress, MovesLevelSevenAndPalmTwo) {
  PlayerData data = PlayerData::GetDefaultPlayerData();
  data.level = 7;
  data.levelProgress = 40;
  // An absent map, as opposed to an empty one, is the state of a record that has only the old
  // ornament fields. Migration has to create the map before it can add a key.
  data.locationProgressList[0].ornamentLevels.reset();
  data.locationProgressList[0].palmLevel = 2;
  MigrateLegacyProgress(data);
  const LocationData& first = data.locationProgressList[0];
  EXPECT_EQ(first.locationLevel, 7);
  EXPECT_EQ(first.locationLevelProgress, 40u);
  EXPECT_EQ(data.level, 0);
  EXPECT_EQ(data.levelProgress, 0u);
  EXPECT_EQ(first.ornamentLevels, (std::map<std::string, int32_t>{{"Palm", 2}}));
  EXPECT_EQ(first.palmLevel, 0);
  // Migration must be repeatable. The first run clears the old fields it moved, so a second run
  // finds nothing to move and leaves the record equal.
  PlayerData again = data;
  MigrateLegacyProgress(again);
  EXPECT_EQ(again, data);
}

TEST(MigrateLegacyProgress, MovesEveryLegacyOrnamentOfEveryLocation) {
  PlayerData data = PlayerData::GetDefaultPlayerData();
  data.AddLocationProgress(1);
  // The reference is taken after AddLocationProgress, since growing the list could leave an
  // earlier reference dangling.
  LocationData& second = data.locationProgressList[1];
  second.ornamentLevels.reset();
  // Pointers to members let one list both fill the old fields and check afterwards that they were
  // cleared. The levels run from 1 to 9 in this order, so two swapped keys would show up as
  // swapped numbers.
  int32_t LocationData::*fields[] = {
      &LocationData::iceCreamLevel,   &LocationData::palmLevel,    &LocationData::barLevel,
      &LocationData::buoyLevel,       &LocationData::chairLevel,   &LocationData::stonesLevel,
      &LocationData::lighthouseLevel, &LocationData::aquaGunLevel, &LocationData::lifeGuardLevel};
  int32_t level = 1;
  for (auto field : fields) {
    second.*field = level++;
  }
  // These two fields are not part of the move: they must keep their values and add no key to the
  // map.
  second.baloonLevel = 4;
  second.vendingMachineLevel = 5;
  second.chairLevel = 0;  // not owned: no key
  MigrateLegacyProgress(data);
  EXPECT_EQ(data.locationProgressList[1].ornamentLevels,
            (std::map<std::string, int32_t>{{"IceCream", 1},
                                            {"Palm", 2},
                                            {"Bar", 3},
                                            {"Buoys", 4},
                                            {"Stones", 6},
                                            {"Lighthouse", 7},
                                            {"Aquaguns", 8},
                                            {"Lifeguards", 9}}));
  for (auto field : fields) {
    EXPECT_EQ(data.locationProgressList[1].*field, 0);
  }
  EXPECT_EQ(data.locationProgressList[1].baloonLevel, 4);
  EXPECT_EQ(data.locationProgressList[1].vendingMachineLevel, 5);
  // An optional without a value never equals a map, so this also requires the untouched first
  // location to hold an empty map.
  EXPECT_EQ(data.locationProgressList[0].ornamentLevels, (std::map<std::string, int32_t>{}));
}

TEST(MigrateLegacyProgress, KeyAlreadyOwnedKeepsTheHigherLevel) {
  PlayerData data = PlayerData::GetDefaultPlayerData();
  // Where an ornament has a level in both places, the higher one wins: Palm keeps 5 over the old
  // 2, and Bar rises from 1 to the old 3.
  data.locationProgressList[0].ornamentLevels = {{"Palm", 5}, {"Bar", 1}};
  data.locationProgressList[0].palmLevel = 2;
  data.locationProgressList[0].barLevel = 3;
  MigrateLegacyProgress(data);
  EXPECT_EQ(data.locationProgressList[0].ornamentLevels,
            (std::map<std::string, int32_t>{{"Palm", 5}, {"Bar", 3}}));
}

TEST(MigrateLegacyProgress, NewDataIsLeftAsItIs) {
  PlayerData data = PlayerData::GetDefaultPlayerData();
  // The level is already in its present field, so a migration that copied the old player level
  // across unconditionally would overwrite the 3.
  data.locationProgressList[0].locationLevel = 3;
  PlayerData before = data;
  MigrateLegacyProgress(data);
  EXPECT_EQ(data, before);
}

}  // namespace

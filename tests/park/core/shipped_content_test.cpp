// The park content that ships in content/park: it loads, every track can be walked to its end
// the way upgrades walk it, and it has the shape the game's scenes and menus expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "park/core/balance_math.h"
#include "park/core/row_lookup.h"
#include "park/core/settings_loader.h"
#include "park/core/settings_validator.h"

namespace {

// Loads the content on the first call and hands the same object to later callers. A failed load is
// reported in the test that happened to call first; after that the callers get an empty
// ParkSettings.
const ParkSettings& Shipped() {
  static const ParkSettings settings = [] {
    // Adjacent string literals join at compile time, so the macro has to expand to a literal.
    auto result = SettingsLoader::Load(SPLASHFALL_SOURCE_DIR "/content/park");
    // An ASSERT would not compile here, since it returns without a value and this lambda must
    // return settings.
    EXPECT_TRUE(result.ok()) << result.error;
    return result.ok() ? *result.value : ParkSettings{};
  }();
  return settings;
}

// Adds up the riders of one slide row over its three counts. A negative count adds nothing, so {2,
// -1, 1} gives 3 and not 2.
int32_t Riders(const SlidesParameters& row) {
  int32_t riders = 0;
  for (int32_t count : row.customersPerSlide) {
    riders += std::max(count, 0);
  }
  return riders;
}

// Upgrades a track from level 1 the way the purchase does: look up the row of the current
// level, then move on, until the level equals the row count.
template <class Row>
void WalkTrack(const std::vector<Row>& rows, const char* table, int32_t location) {
  int32_t level = 1;
  while (true) {
    const Row* row = FindLevelRow(rows, level);
    // A failed ASSERT returns from this helper only, so the calling test goes on with its next
    // track.
    ASSERT_NE(row, nullptr) << table << " of location " << location << " at level " << level;
    // The check follows the lookup so that the last row is looked up as well: 40 rows mean lookups
    // for levels 1 to 40, then the break.
    if (level >= static_cast<int32_t>(rows.size())) {
      break;
    }
    ++level;
  }
  EXPECT_EQ(level, static_cast<int32_t>(rows.size()));
}

// Calls the loader itself instead of Shipped(), so a load error shows up in this test whichever
// test ran first.
TEST(ShippedContent, Loads) {
  const auto result = SettingsLoader::Load(SPLASHFALL_SOURCE_DIR "/content/park");
  ASSERT_TRUE(result.ok()) << result.error;
}

TEST(ShippedContent, HasThreeOrMoreLocationsOfRisingScale) {
  const ParkSettings& park = Shipped();
  // Guards the read of index 0 below, besides setting the minimum number of locations.
  ASSERT_GE(park.locationSettings.size(), 3u);
  EXPECT_EQ(park.locationSettings[0].multiplier, 1);
  for (size_t i = 1; i < park.locationSettings.size(); ++i) {
    EXPECT_GT(park.locationSettings[i].multiplier, park.locationSettings[i - 1].multiplier);
  }
}

TEST(ShippedContent, LocationsUnlockLaterTheHigherTheirNumber) {
  const auto& locations = Shipped().globalSettings.locations;
  // Slots are indexed by location number, so the order of the rows in the file does not matter,
  // but each number must be below the row count. If rows carry the numbers 0, 1 and 1, slot 2
  // keeps its 0 and the strict rise below fails.
  std::vector<int32_t> unlocks(locations.size());
  for (const LocationParameters& row : locations) {
    unlocks[static_cast<size_t>(row.number)] = row.unlocksAtLevel;
  }
  ASSERT_FALSE(unlocks.empty());
  EXPECT_EQ(unlocks[0], 0) << "a new player stands in location 0 at level 0";
  for (size_t i = 1; i < unlocks.size(); ++i) {
    EXPECT_GT(unlocks[i], unlocks[i - 1]) << "location " << i;
  }
}

TEST(ShippedContent, EveryTrackWalksToItsLastLevel) {
  const ParkSettings& park = Shipped();
  for (const LocationSettings& s : park.locationSettings) {
    EXPECT_GE(s.speedLevels.size(), 40u);
    EXPECT_GE(s.ticketLevels.size(), 40u);
    EXPECT_GE(s.slidesLevels.size(), 40u);
    WalkTrack(s.speedLevels, "speedLevels", s.locationNumber);
    WalkTrack(s.ticketLevels, "ticketLevels", s.locationNumber);
    WalkTrack(s.slidesLevels, "slidesLevels", s.locationNumber);
  }
}

// These three tracks have no rows to look up. BalanceMath works out their values from the
// location's settings, so each level from 1 up to and including the maximum is tried. Prices must
// stay above zero at the maximum too.
TEST(ShippedContent, CastleTracksStayPlayableToTheirMaximum) {
  for (const LocationSettings& s : Shipped().locationSettings) {
    for (int32_t level = 1; level <= s.lobbyMaxLevel; ++level) {
      EXPECT_GE(BalanceMath::CalculateLobbyCapacity(s, level), 1);
      EXPECT_GT(BalanceMath::CalculateLobbyCapacityLevelPrice(s, level), 0);
    }
    for (int32_t level = 1; level <= s.queueMaxLevel; ++level) {
      EXPECT_GE(BalanceMath::CalculateQueueCapacity(s, level), 1);
      EXPECT_GT(BalanceMath::CalculateQueueCapacityPrice(s, level), 0);
    }
    for (int32_t level = 1; level <= s.customerFrequencyMaxLevel; ++level) {
      EXPECT_GT(BalanceMath::CalculateCustomerFrequency(s, level), 0.0f);
      EXPECT_GT(BalanceMath::CalculateCustomerFrequencyLevelPrice(s, level), 0);
    }
  }
}

// A full lobby is what a wave draws from, so the largest lobby must seat the largest wave;
// the line reaches the overflow capacity at which it feeds the lobby directly.
TEST(ShippedContent, LargestLobbySeatsTheLargestWave) {
  for (const LocationSettings& s : Shipped().locationSettings) {
    // The largest wave is searched for over the whole table, so this check does not rely on the
    // last row having the most riders.
    int32_t most = 0;
    for (const SlidesParameters& row : s.slidesLevels) {
      most = std::max(most, Riders(row));
    }
    EXPECT_GE(BalanceMath::CalculateLobbyCapacity(s, s.lobbyMaxLevel), most)
        << "location " << s.locationNumber;
    EXPECT_GE(BalanceMath::CalculateQueueCapacity(s, s.queueMaxLevel), 24)
        << "location " << s.locationNumber;
  }
}

// The order check and the set check work together. Pack levels 0, 0, 1, 2 pass; 0, 1, 0, 2 fail
// because the pack drops; 0, 2, 2 fail because pack 1 never enters the set. Riders may stay level
// from one row to the next but may not fall.
TEST(ShippedContent, SlidesGrowThroughAllThreePacks) {
  for (const LocationSettings& s : Shipped().locationSettings) {
    std::set<int32_t> packs;
    int32_t previousRiders = 0;
    int32_t previousPack = 0;
    for (const SlidesParameters& row : s.slidesLevels) {
      packs.insert(row.slidePackLevel);
      EXPECT_GT(Riders(row), 0) << "location " << s.locationNumber << " level " << row.level;
      EXPECT_GE(Riders(row), previousRiders) << "location " << s.locationNumber;
      EXPECT_GE(row.slidePackLevel, previousPack) << "location " << s.locationNumber;
      previousRiders = Riders(row);
      previousPack = row.slidePackLevel;
    }
    EXPECT_EQ(packs, (std::set<int32_t>{0, 1, 2})) << "location " << s.locationNumber;
    // The first row must offer exactly one rider, in the first of the three places.
    EXPECT_EQ(s.slidesLevels.front().customersPerSlide, (std::array<int32_t, 3>{1, 0, 0}));
  }
}

// A better speed level has a smaller speedFactor, hence the falling comparison. Ticket income may
// repeat between neighbours, while prices must rise strictly. For slides only the price is
// compared here, because riders and packs have a test of their own.
TEST(ShippedContent, TracksGetBetterAndDearer) {
  for (const LocationSettings& s : Shipped().locationSettings) {
    for (size_t i = 1; i < s.speedLevels.size(); ++i) {
      EXPECT_LT(s.speedLevels[i].speedFactor, s.speedLevels[i - 1].speedFactor);
      EXPECT_GT(s.speedLevels[i].nextLevelPrice, s.speedLevels[i - 1].nextLevelPrice);
    }
    for (size_t i = 1; i < s.ticketLevels.size(); ++i) {
      EXPECT_GE(s.ticketLevels[i].ticketIncome, s.ticketLevels[i - 1].ticketIncome);
      EXPECT_GT(s.ticketLevels[i].nextLevelPrice, s.ticketLevels[i - 1].nextLevelPrice);
    }
    for (size_t i = 1; i < s.slidesLevels.size(); ++i) {
      EXPECT_GT(s.slidesLevels[i].nextLevelPrice, s.slidesLevels[i - 1].nextLevelPrice);
    }
  }
}

TEST(ShippedContent, EveryLocationHasTheNineOrnaments) {
  const auto& names = SettingsValidator::OrnamentNames();
  for (const LocationSettings& s : Shipped().locationSettings) {
    // Equal sizes keep the index into s.ornaments in range. The names are then compared place by
    // place, so their order counts as well.
    ASSERT_EQ(s.ornaments.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      const Ornament& o = s.ornaments[i];
      EXPECT_EQ(o.ornamentName, names[i]);
      EXPECT_FALSE(o.ornamentDisplayName.empty());
      EXPECT_FALSE(o.activeSprite.empty());
      EXPECT_FALSE(o.inActiveSprite.empty());
      ASSERT_GE(o.levels.size(), 2u) << o.ornamentName << " must sell at least one level";
      // Ornament levels start at 0, unlike the tracks, which WalkTrack starts at 1. A table of
      // three rows must therefore answer for levels 0, 1 and 2.
      for (int32_t level = 0; level < static_cast<int32_t>(o.levels.size()); ++level) {
        const OrnamentLevelParameters* row = FindLevelRow(o.levels, level);
        ASSERT_NE(row, nullptr) << o.ornamentName << " level " << level;
        EXPECT_FALSE(row->description.empty()) << o.ornamentName << " level " << level;
        EXPECT_GT(row->nextLevelPrice, 0u) << o.ornamentName << " level " << level;
      }
    }
  }
}

TEST(ShippedContent, LevelTableCoversPlayerAndLocationLevels) {
  const auto& levels = Shipped().globalSettings.levels;
  for (int32_t level = 1; level <= 120; ++level) {
    const LevelParameters* row = FindLevelRow(levels, level);
    ASSERT_NE(row, nullptr) << "player level " << level;
    EXPECT_GT(row->upgradeProfit, 0u) << "player level " << level;
  }
  // A location climbs until a threshold that cannot be gathered.
  int32_t level = 1;
  const LevelParameters* row = FindLevelRow(levels, level);
  // Stops at the first row whose threshold is out of reach, or at null when the table ends without
  // one; the ASSERT below tells these apart. The level is raised before the lookup, so level and
  // row stay in step. The final check means that levels 1 to 120 all have thresholds below the
  // limit.
  while (row != nullptr && row->pointsToLevelUp < SettingsValidator::kUnreachablePoints) {
    row = FindLevelRow(levels, ++level);
  }
  ASSERT_NE(row, nullptr) << "location level " << level;
  EXPECT_GT(level, 120);
}

}  // namespace

/*
 * Checks parsed tuning values against the limits of the game's arithmetic and the rows its lookups
 * need. Small helpers each return a message or an empty string, and FirstError runs them in order
 * until one complains, so later checks can rely on what earlier ones established. Three entry
 * points build on each other: global tables alone, one location alone, then the level table
 * against every location's multiplier. The last assumes the multipliers have already passed the
 * second.
 */
#include "park/core/settings_validator.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>

#include "park/core/balance_math.h"

namespace {

// Held as 64-bit so that comparisons with it are made in 64 bits.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr uint64_t kUInt64Max = std::numeric_limits<uint64_t>::max();
// Rewards pass through single precision on their way to the purse; staying below 2^63 keeps
// the conversion back to 64 bits defined.
constexpr uint64_t kRewardLimit = uint64_t{1} << 63;

std::string At(const std::string& file, const std::string& where, const std::string& problem) {
  return file + ": " + where + ": " + problem;
}

// Gives both the row's position, counted from 0, and its level field, because the two can differ:
// the third row holding level 7 reads "levels[2] (level 7)".
std::string RowAt(const std::string& table, size_t index, int32_t level) {
  return table + "[" + std::to_string(index) + "] (level " + std::to_string(level) + ")";
}

// The first row of each level, as the game's lookup finds it; built once so that a long table
// is checked in n log n.
template <class Row>
std::map<int32_t, const Row*> FirstRowByLevel(const std::vector<Row>& rows) {
  std::map<int32_t, const Row*> index;
  for (const Row& row : rows) {
    // emplace leaves an existing key alone, so of two rows with the same level the earlier one
    // stays, matching FindLevelRow. The stored pointers refer into `rows` and last only as long as
    // that vector is unchanged.
    index.emplace(row.level, &row);
  }
  return index;
}

// Divides the limit instead of multiplying the value, so the test itself cannot wrap. With a limit
// of 100 and a multiplier of 3, 33 passes and 34 fails. A multiplier of 1 or less returns true
// without looking at the limit, which also avoids dividing by zero; a caller whose limit is below
// the type's maximum must test the bare value itself.
bool ProductFits(uint64_t value, int32_t multiplier, uint64_t limit) {
  return multiplier <= 1 || value <= limit / static_cast<uint64_t>(multiplier);
}

// Rows for every level from `first` to `first` + count - 1, so every level play reaches has one.
template <class Row>
std::string CheckLevelsPresent(const std::vector<Row>& rows, int32_t first,
                               const std::string& table, const std::string& file) {
  if (rows.empty()) {
    return At(file, table, "has no rows; level " + std::to_string(first) + " needs one");
  }
  const auto index = FirstRowByLevel(rows);
  // The row count sets the range, so n rows must cover n consecutive levels in any order. That
  // also rules out duplicates and stray levels: levels 1, 2, 2 make three rows, last becomes 3,
  // and level 3 is reported missing.
  const auto last = first + static_cast<int32_t>(rows.size()) - 1;
  for (int32_t level = first; level <= last; ++level) {
    if (!index.contains(level)) {
      return At(file, table,
                "no row for level " + std::to_string(level) + "; with " +
                    std::to_string(rows.size()) + " rows every level from " +
                    std::to_string(first) + " to " + std::to_string(last) + " can be reached");
    }
  }
  return {};
}

template <class Row>
std::string CheckPrices(const std::vector<Row>& rows, int32_t multiplier, const std::string& table,
                        const std::string& file) {
  for (size_t i = 0; i < rows.size(); ++i) {
    // Multiplies the price of every row, including rows that a lookup would pass over as
    // duplicates.
    if (!ProductFits(rows[i].nextLevelPrice, multiplier, kUInt64Max)) {
      return At(
          file, RowAt(table, i, rows[i].level),
          "nextLevelPrice × multiplier " + std::to_string(multiplier) + " does not fit in 64 bits");
    }
  }
  return {};
}

std::string CheckPlayerLevels(const GlobalSettings& s, const std::string& file) {
  const auto index = FirstRowByLevel(s.levels);
  // Rows beyond this range are allowed, and so are duplicates, of which the first counts.
  for (int32_t level = 1; level <= SettingsValidator::kPlayerLevelRows; ++level) {
    if (!index.contains(level)) {
      return At(file, "levels",
                "no row for player level " + std::to_string(level) + "; the level-up panel needs " +
                    "every level from 1 to " + std::to_string(SettingsValidator::kPlayerLevelRows));
    }
  }
  return {};
}

// A location starts at level 1 and leaves a level once it has gathered its threshold, so the
// rows must run on without a gap until one whose threshold cannot be gathered.
std::string CheckLocationLevels(const GlobalSettings& s, const std::string& file) {
  const auto index = FirstRowByLevel(s.levels);
  // Has no upper bound but must end: each pass either returns or uses up one more level of a
  // finite index. With thresholds 100 at level 1, 500 at level 2 and kUnreachablePoints at level
  // 3, it succeeds at level 3 and never looks at level 4.
  for (int32_t level = 1;; ++level) {
    const auto it = index.find(level);
    if (it == index.end()) {
      return At(
          file, "levels",
          "no row for location level " + std::to_string(level) +
              (level == 1 ? ", where every location starts"
                          : ", which a location reaches from level " + std::to_string(level - 1)) +
              "; end the table with a row whose pointsToLevelUp is at least " +
              std::to_string(SettingsValidator::kUnreachablePoints));
    }
    if (it->second->pointsToLevelUp >= SettingsValidator::kUnreachablePoints) {
      return {};
    }
  }
}

std::string CheckLocationRows(const GlobalSettings& s, const std::string& file) {
  if (s.locations.empty()) {
    return At(file, "locations", "has no rows; the park needs at least one location");
  }
  // Every number must lie in 0 to count - 1 and none may repeat, so together the rows use each
  // number exactly once. Their order is free: 2, 0, 1 passes, while 0, 1, 3 fails because 3 is
  // outside 0 to 2. The loader depends on this when it derives file names from the count.
  const auto count = static_cast<int32_t>(s.locations.size());
  std::map<int32_t, size_t> seen;
  for (size_t i = 0; i < s.locations.size(); ++i) {
    const int32_t number = s.locations[i].number;
    const std::string where = "locations[" + std::to_string(i) + "]";
    if (number < 0 || number >= count) {
      return At(file, where,
                "number " + std::to_string(number) + " is not between 0 and " +
                    std::to_string(count - 1) + "; locations are numbered from 0 without gaps");
    }
    // Remembers the position of each number's first use, so the message can point at both rows.
    const auto [it, added] = seen.emplace(number, i);
    if (!added) {
      return At(file, where,
                "number " + std::to_string(number) + " is already used by locations[" +
                    std::to_string(it->second) + "]");
    }
  }
  return {};
}

// Has to pass before the capacity, price and arrival checks, which take level 1 and the maximum as
// the two ends of the range.
std::string CheckMaxLevel(const std::string& field, int32_t maxLevel, const std::string& file) {
  if (maxLevel < 1) {
    return At(file, field, "must be 1 or more; a new location starts at level 1");
  }
  return {};
}

// Capacity and price grow monotonically with the level, so the first and the last level a
// location can stand at bound every level between.
std::string CheckCapacity(const std::string& name, int32_t initial, int32_t increment,
                          int32_t maxLevel, const std::string& file) {
  for (const int32_t level : {1, maxLevel}) {
    // Level 1 already includes one increment: initial 5 and increment 2 give 7 at level 1 and 25
    // at level 10. Widening before the multiplication keeps the result exact for any 32-bit
    // inputs. A negative increment is accepted as long as the capacity at the top level is still
    // at least 1.
    const int64_t capacity = int64_t{initial} + int64_t{level} * increment;
    if (capacity < 1 || capacity > kInt32Max) {
      return At(file, name + " capacity",
                "is " + std::to_string(capacity) + " at level " + std::to_string(level) +
                    "; it must be between 1 and " + std::to_string(kInt32Max));
    }
  }
  return {};
}

std::string CheckCastlePrice(const std::string& name, int32_t initial, int32_t increment,
                             int32_t maxLevel, int32_t multiplier, const std::string& file) {
  for (const int32_t level : {1, maxLevel}) {
    // From level 10 on the increment is multiplied by the level twice, so the price jumps there:
    // with initial 100 and increment 10, level 9 costs 190 and level 10 costs 1100.
    const int64_t factor = level >= 10 ? level : 1;
    const int64_t price = int64_t{initial} + int64_t{level} * factor * increment;
    const int64_t charged = price * multiplier;
    // The lower bound is tested before the multiplier and the upper bound after it, since the
    // charged amount is what has to fit in 32 bits. With a multiplier of 1 or more both have the
    // same sign. A price of 0 is allowed.
    if (price < 0 || charged > kInt32Max) {
      return At(file, name + " price",
                "is " + std::to_string(charged) + " at level " + std::to_string(level) +
                    " with multiplier " + std::to_string(multiplier) +
                    "; it must be between 0 and " + std::to_string(kInt32Max));
    }
  }
  return {};
}

std::string CheckArrivalPeriod(const LocationSettings& s, const std::string& file) {
  for (const int32_t level : {1, s.customerFrequencyMaxLevel}) {
    const float period = BalanceMath::CalculateCustomerFrequency(s, level);
    // Written as a negated comparison so that a NaN is refused too, since it compares false with
    // everything. The period changes in a straight line with the level, so the two ends bound the
    // rest: initial 5 and decrement 0.5 reach 0 at level 10, which is refused.
    if (!(period > 0.0f)) {
      return At(file, "customerFrequencyInitial",
                "the arrival period at frequency level " + std::to_string(level) + " is " +
                    std::to_string(period) +
                    " seconds (customerFrequencyInitial - customerFrequencyDecrement × level); " +
                    "it must stay above 0");
    }
  }
  return {};
}

// Runs checks in order and keeps the first complaint.
std::string FirstError(std::initializer_list<std::function<std::string()>> checks) {
  for (const auto& check : checks) {
    // A check's body runs here and not when the list is built, so checks after the first complaint
    // never execute. The lambdas capture by reference, which works because they are called before
    // the caller's full expression ends.
    std::string error = check();
    if (!error.empty()) {
      return error;
    }
  }
  return {};
}

// For queue, lobby and customer frequency alike, the maximum level is checked before anything
// computed from it. Frequency has an arrival period in place of a capacity.
std::string CheckCastle(const LocationSettings& s, const std::string& file) {
  const int32_t m = s.multiplier;
  return FirstError({
      [&] { return CheckMaxLevel("queueMaxLevel", s.queueMaxLevel, file); },
      [&] {
        return CheckCapacity("queue", s.queueInitialCapacity, s.queueCapacityIncrement,
                             s.queueMaxLevel, file);
      },
      [&] {
        return CheckCastlePrice("queue", s.queueInitialPrice, s.queuePriceIncrement,
                                s.queueMaxLevel, m, file);
      },
      [&] { return CheckMaxLevel("lobbyMaxLevel", s.lobbyMaxLevel, file); },
      [&] {
        return CheckCapacity("lobby", s.lobbyInitialCapacity, s.lobbyCapacityIncrement,
                             s.lobbyMaxLevel, file);
      },
      [&] {
        return CheckCastlePrice("lobby", s.lobbyInitialPrice, s.lobbyPriceIncrement,
                                s.lobbyMaxLevel, m, file);
      },
      [&] { return CheckMaxLevel("customerFrequencyMaxLevel", s.customerFrequencyMaxLevel, file); },
      [&] {
        return CheckCastlePrice("frequency", s.frequencyInitialPrice, s.frequencyPriceIncrement,
                                s.customerFrequencyMaxLevel, m, file);
      },
      [&] { return CheckArrivalPeriod(s, file); },
  });
}

std::string CheckSpeedRows(const LocationSettings& s, const std::string& file) {
  for (size_t i = 0; i < s.speedLevels.size(); ++i) {
    // The negated form refuses zero, negative values and NaN alike.
    if (!(s.speedLevels[i].speedFactor > 0.0f)) {
      return At(file, RowAt("speedLevels", i, s.speedLevels[i].level),
                "speedFactor must be above 0; it is the time between two slide waves");
    }
  }
  return CheckPrices(s.speedLevels, s.multiplier, "speedLevels", file);
}

// Takes the largest sum of the three slides over all rows: {2, 3, 1} and {4, 4, 4} give 12.
// Starting from 0 means the result is never negative. The first term is widened so that the whole
// sum is done in 64 bits.
int64_t MostRidersPerWave(const LocationSettings& s) {
  int64_t most = 0;
  for (const SlidesParameters& row : s.slidesLevels) {
    const auto& c = row.customersPerSlide;
    most = std::max(most, int64_t{c[0]} + c[1] + c[2]);
  }
  return most;
}

std::string CheckTicketRows(const LocationSettings& s, const std::string& file) {
  const int64_t riders = MostRidersPerWave(s);
  for (size_t i = 0; i < s.ticketLevels.size(); ++i) {
    const int64_t income = s.ticketLevels[i].ticketIncome;
    const std::string where = RowAt("ticketLevels", i, s.ticketLevels[i].level);
    // Must precede the two limits below, because a negative product would pass both.
    if (income < 0) {
      return At(file, where, "ticketIncome must be 0 or more");
    }
    // The headroom is 120 × 3 × 3 = 1080, so with multiplier 1 the largest income accepted is
    // 1988410, and with multiplier 10 it is 198841.
    if (income * s.multiplier * SettingsValidator::kTicketHeadroom > kInt32Max) {
      return At(file, where,
                "ticketIncome × multiplier × " +
                    std::to_string(SettingsValidator::kTicketHeadroom) +
                    " (the tripled two-hour offline payout) must not exceed " +
                    std::to_string(kInt32Max));
    }
    // Since the previous test has passed, this one can fail only when a wave carries more than
    // 1080 riders; with fewer, the offline payout is the stricter limit.
    if (income * s.multiplier * riders > kInt32Max) {
      return At(file, where,
                "ticketIncome × multiplier × " + std::to_string(riders) +
                    " riders per wave (the locations menu's income) must not exceed " +
                    std::to_string(kInt32Max));
    }
  }
  return CheckPrices(s.ticketLevels, s.multiplier, "ticketLevels", file);
}

// The drone reads the slides table by position, so positions and levels must agree.
std::string CheckSlidesRows(const LocationSettings& s, const std::string& file) {
  for (size_t i = 0; i < s.slidesLevels.size(); ++i) {
    const SlidesParameters& row = s.slidesLevels[i];
    const std::string where = RowAt("slidesLevels", i, row.level);
    // Position 0 must hold level 1, position 1 level 2 and so on, which is stricter than the
    // any-order rule of CheckLevelsPresent. An empty table passes this loop; CheckLevelsPresent,
    // called after this for the same table, is what refuses it.
    if (row.level != static_cast<int32_t>(i) + 1) {
      return At(file, where,
                "rows must run in ascending order from level 1, so this row must be level " +
                    std::to_string(i + 1));
    }
    // Bounded by the number of packs in a scene, so 0, 1 and 2 are accepted.
    if (row.slidePackLevel < 0 || row.slidePackLevel >= SettingsValidator::kSlidePackCount) {
      return At(file, where,
                "slidePackLevel must be between 0 and " +
                    std::to_string(SettingsValidator::kSlidePackCount - 1));
    }
  }
  return CheckPrices(s.slidesLevels, s.multiplier, "slidesLevels", file);
}

// An empty list is accepted, and so is one that leaves out some of the known names. What is listed
// must be known, unique and have a full level table.
std::string CheckOrnaments(const LocationSettings& s, const std::string& file) {
  const auto& known = SettingsValidator::OrnamentNames();
  for (size_t i = 0; i < s.ornaments.size(); ++i) {
    const Ornament& o = s.ornaments[i];
    const std::string where = "ornaments[" + std::to_string(i) + "] (" + o.ornamentName + ")";
    if (std::find(known.begin(), known.end(), o.ornamentName) == known.end()) {
      return At(file, where, "ornamentName is not one of the ornaments the park's scene shows");
    }
    // Searching back through earlier entries stays cheap: they have all passed as known and
    // distinct, so there can be no more of them than there are known names.
    for (size_t j = 0; j < i; ++j) {
      if (s.ornaments[j].ornamentName == o.ornamentName) {
        return At(file, where,
                  "ornamentName is already used by ornaments[" + std::to_string(j) + "]");
      }
    }
    // Ornament levels start at 0, unlike the other tables of a location: three rows must be levels
    // 0, 1 and 2. An ornament without rows is refused here.
    std::string error = CheckLevelsPresent(o.levels, 0, where + ".levels", file);
    if (error.empty()) {
      error = CheckPrices(o.levels, s.multiplier, where + ".levels", file);
    }
    if (!error.empty()) {
      return error;
    }
  }
  return {};
}

}  // namespace

const std::vector<std::string>& SettingsValidator::OrnamentNames() {
  // Built on the first call and shared afterwards, so the returned reference stays valid while the
  // program runs. Names are compared exactly, including upper and lower case.
  static const std::vector<std::string> names = {"IceCream",   "Palm",     "Bar",
                                                 "Buoys",      "Chairs",   "Stones",
                                                 "Lighthouse", "Aquaguns", "Lifeguards"};
  return names;
}

std::string SettingsValidator::CheckGlobalSettings(const GlobalSettings& settings,
                                                   const std::string& fileName) {
  // Location rows come first. The two level checks complement each other: one demands a fixed
  // range of levels, the other a row that ends a location's progress, which may lie beyond that
  // range.
  return FirstError({
      [&] { return CheckLocationRows(settings, fileName); },
      [&] { return CheckPlayerLevels(settings, fileName); },
      [&] { return CheckLocationLevels(settings, fileName); },
  });
}

std::string SettingsValidator::CheckLocationSettings(const LocationSettings& settings,
                                                     int32_t index, const std::string& fileName) {
  // The loader passes the number it built the file name from, so a file saved under another
  // location's name is caught before its values are looked at.
  if (settings.locationNumber != index) {
    return At(fileName, "locationNumber",
              "is " + std::to_string(settings.locationNumber) + " but this is location " +
                  std::to_string(index) + "; they must agree");
  }
  // Everything below relies on this: ProductFits lets a multiplier of 0 or less through unchecked,
  // and the limits on prices and incomes assume that multiplying does not change the sign.
  if (settings.multiplier < 1) {
    return At(fileName, "multiplier", "must be 1 or more");
  }
  const LocationSettings& s = settings;
  const std::string& file = fileName;
  // The tables are shown to have rows before the per-row checks run, because those loop over rows
  // and would accept an empty table. It also means the ticket check finds at least one slides row
  // to count riders from.
  return FirstError({
      [&] { return CheckCastle(s, file); },
      [&] { return CheckSlidesRows(s, file); },
      [&] { return CheckLevelsPresent(s.speedLevels, 1, "speedLevels", file); },
      [&] { return CheckLevelsPresent(s.ticketLevels, 1, "ticketLevels", file); },
      [&] { return CheckLevelsPresent(s.slidesLevels, 1, "slidesLevels", file); },
      [&] { return CheckSpeedRows(s, file); },
      [&] { return CheckTicketRows(s, file); },
      [&] { return CheckOrnaments(s, file); },
  });
}

std::string SettingsValidator::CheckLevelsAgainstLocations(
    const GlobalSettings& settings, const std::string& fileName,
    const std::vector<LocationSettings>& locations, const std::vector<std::string>& locationFiles) {
  // Tests every pair of location and level row. The message names the row in the global file and
  // the location file whose multiplier was too large for it, since changing either one can cure
  // the problem.
  for (size_t j = 0; j < locations.size(); ++j) {
    const int32_t multiplier = locations[j].multiplier;
    const std::string by =
        " × multiplier " + std::to_string(multiplier) + " of " +
        (j < locationFiles.size() ? locationFiles[j] : "location " + std::to_string(j));
    for (size_t i = 0; i < settings.levels.size(); ++i) {
      const LevelParameters& row = settings.levels[i];
      if (!ProductFits(row.pointsToLevelUp, multiplier, kUInt64Max)) {
        return At(fileName, RowAt("levels", i, row.level),
                  "pointsToLevelUp" + by + " does not fit in 64 bits");
      }
      // The bare value is tested first because ProductFits ignores the limit when the multiplier
      // is 1. With multiplier 2 the largest reward accepted is 4611686018427387903, which doubles
      // to 2^63 - 2.
      if (row.upgradeProfit >= kRewardLimit ||
          !ProductFits(row.upgradeProfit, multiplier, kRewardLimit - 1)) {
        return At(fileName, RowAt("levels", i, row.level),
                  "upgradeProfit" + by + " must stay below 2^63");
      }
    }
  }
  return {};
}

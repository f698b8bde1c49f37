/*
 * Works out what a loaded record earned while the game was away, and moves its older fields into
 * the present layout. The income side only reads the record, the migration rewrites it in place.
 * The two can run in either order, because the income rests on lastDate, currentLocation and
 * ticketLevel, which the migration leaves alone.
 */
#include "park/core/offline_progress.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "park/core/row_lookup.h"

namespace {

constexpr int32_t kMaxPaidMinutes = 120;
constexpr int64_t kIncomePerTicket = 3;

// The map must already exist, since ornamentLevels is dereferenced unchecked;
// MigrateLegacyProgress creates it first.
void MoveOrnament(LocationData& location, int32_t LocationData::*field, const char* key) {
  int32_t& level = location.*field;
  if (level > 0) {
    // A key bought again under the newer layout keeps the higher of its two levels.
    auto [it, added] = location.ornamentLevels->emplace(key, level);
    if (!added) {
      it->second = std::max(it->second, level);
    }
  }
  // Clearing the old field is what makes a second run harmless: a zero level is never moved again.
  level = 0;
}

int32_t TicketIncome(const PlayerData& progress,
                     const std::vector<LocationSettings>& locationSettings) {
  auto current = static_cast<size_t>(progress.currentLocation);
  // The sign is tested on the original number because the cast turns -1 into a huge index. A
  // location without a record or settings, or a ticket level without a row, earns 0.
  if (progress.currentLocation < 0 || current >= progress.locationProgressList.size() ||
      current >= locationSettings.size()) {
    return 0;
  }
  const TicketParameters* row = FindLevelRow(locationSettings[current].ticketLevels,
                                             progress.locationProgressList[current].ticketLevel);
  return row ? row->ticketIncome : 0;
}

}  // namespace

void MigrateLegacyProgress(PlayerData& progress) {
  // With no location to receive them, the old level and its progress stay where they are.
  if (progress.level > 0 && !progress.locationProgressList.empty()) {
    progress.locationProgressList[0].locationLevel = progress.level;
    progress.locationProgressList[0].locationLevelProgress = progress.levelProgress;
    progress.level = 0;
    progress.levelProgress = 0;
  }
  static const std::pair<int32_t LocationData::*, const char*> kLegacyOrnaments[] = {
      {&LocationData::iceCreamLevel, "IceCream"},
      {&LocationData::palmLevel, "Palm"},
      {&LocationData::barLevel, "Bar"},
      {&LocationData::buoyLevel, "Buoys"},
      {&LocationData::chairLevel, "Chairs"},
      {&LocationData::stonesLevel, "Stones"},
      {&LocationData::lighthouseLevel, "Lighthouse"},
      {&LocationData::aquaGunLevel, "Aquaguns"},
      {&LocationData::lifeGuardLevel, "Lifeguards"}};
  for (LocationData& location : progress.locationProgressList) {
    if (!location.ornamentLevels) {
      location.ornamentLevels.emplace();
    }
    for (const auto& [field, key] : kLegacyOrnaments) {
      MoveOrnament(location, field, key);
    }
  }
}

OfflineIncome ComputeOfflineIncome(const PlayerData& progress,
                                   const std::vector<LocationSettings>& locationSettings,
                                   const engine::DateTime& now) {
  OfflineIncome result;
  result.timePassed = TimeSpanTicks(now.ticks - progress.lastDate.ticks);
  // Whole minutes as the runtime's TotalMinutes truncates them.
  double minutes = static_cast<double>(result.timePassed.count()) * (1.0 / 600'000'000.0);
  // Clamping comes before the cast, which then drops the fraction: 45.9 minutes pay 45, 300 pay
  // 120 and -5 pay 0.
  auto paid = static_cast<int64_t>(std::clamp<double>(minutes, 0.0, kMaxPaidMinutes));
  // The product is formed in 64 bits and only then cut to the 32-bit range. 45 minutes at a ticket
  // income of 10 give 45 * 10 * 3 = 1350.
  int64_t income = paid * TicketIncome(progress, locationSettings) * kIncomePerTicket;
  result.passiveIncome =
      static_cast<int32_t>(std::clamp<int64_t>(income, 0, std::numeric_limits<int32_t>::max()));
  return result;
}

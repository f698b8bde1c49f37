#pragma once
// The arithmetic of loading a saved record, apart from the component that owns it: moving
// the older save layout's fields to their present place, and what the time away earned.
#include <chrono>
#include <cstdint>
#include <ratio>
#include <vector>

#include "engine/core/date_time.h"
#include "park/core/location_settings.h"
#include "park/core/player_data.h"

// A span of time in .NET's 100-nanosecond ticks, as a DateTime difference gives it.
using TimeSpanTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

struct OfflineIncome {
  TimeSpanTicks timePassed{0};
  int32_t passiveIncome = 0;
};

// The legacy single-park level goes to location 0, and the legacy ornament fields of every
// location into its ornamentLevels map (balloon and vending machine stay where they are).
// Running it again changes nothing.
void MigrateLegacyProgress(PlayerData& progress);

// Time since the last save and the offline income base: whole minutes away, at most 120,
// times the current location's ticket income times 3. A clock set back earns nothing.
OfflineIncome ComputeOfflineIncome(const PlayerData& progress,
                                   const std::vector<LocationSettings>& locationSettings,
                                   const engine::DateTime& now);

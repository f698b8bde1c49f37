#pragma once
// What the game needs of its tuning values, checked before the park starts so that no code path
// ever meets a missing row or an overflowing price. Each check returns an empty string when the
// content is sound, else one message naming the file, the table and the row.
#include <cstdint>
#include <string>
#include <vector>

#include "park/core/global_settings.h"
#include "park/core/location_settings.h"

class SettingsValidator {
 public:
  // The level-up panel reads the level table for player levels 1 to this.
  static constexpr int32_t kPlayerLevelRows = 120;
  // A location level whose threshold is at least this many points is the last one: a ride or an
  // upgrade adds a handful of points at most, so no lifetime of play gets past it.
  static constexpr uint64_t kUnreachablePoints = 1'000'000'000'000;
  // Every location's scene carries this many slide packs.
  static constexpr int32_t kSlidePackCount = 3;
  // The largest factor a ticket meets on its way into a purse: the offline panel pays up to
  // 120 minutes × 3 coins per ticket coin, tripled after an advertisement, in 32-bit arithmetic.
  static constexpr int64_t kTicketHeadroom = 120 * 3 * 3;

  static std::string CheckGlobalSettings(const GlobalSettings& settings,
                                         const std::string& fileName);
  // `index` is the location's position in the game's list (its number).
  static std::string CheckLocationSettings(const LocationSettings& settings, int32_t index,
                                           const std::string& fileName);
  // The thresholds and rewards of the level table multiplied by every location's multiplier.
  static std::string CheckLevelsAgainstLocations(const GlobalSettings& settings,
                                                 const std::string& fileName,
                                                 const std::vector<LocationSettings>& locations,
                                                 const std::vector<std::string>& locationFiles);

  // The ornament keys the park's scene knows.
  static const std::vector<std::string>& OrnamentNames();
};

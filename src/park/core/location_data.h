#pragma once
// The progress of one unlocked park location. Field order is the save file's member order.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct LocationData {
  int32_t locationNumber = 0;
  int32_t locationLevel = 0;
  uint64_t locationLevelProgress = 0;
  uint64_t softCurrency = 0;
  int32_t customerFrequencyLevel = 0;
  int32_t queueCapacityLevel = 0;
  int32_t lobbyCapacityLevel = 0;
  int32_t slidingPeriodLevel = 0;
  int32_t ticketLevel = 0;
  int32_t slidesLevel = 0;
  // Absent (not merely empty) in saves whose map was never created.
  std::optional<std::map<std::string, int32_t>> ornamentLevels;
  // Per-ornament levels of the older save layout, moved into ornamentLevels at load.
  int32_t baloonLevel = 0;
  int32_t iceCreamLevel = 0;
  int32_t vendingMachineLevel = 0;
  int32_t palmLevel = 0;
  int32_t barLevel = 0;
  int32_t buoyLevel = 0;
  int32_t chairLevel = 0;
  int32_t stonesLevel = 0;
  int32_t lighthouseLevel = 0;
  int32_t aquaGunLevel = 0;
  int32_t lifeGuardLevel = 0;

  friend bool operator==(const LocationData&, const LocationData&) = default;
};

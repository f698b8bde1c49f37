#pragma once
// Records both sides build alike, chosen to reach every spelling of the format: maps empty,
// null and of 1, 4 and 8 entries (bucket counts 3, 7, 17), one to three locations, lists
// whose spare capacity takes each null-run record, every date-time kind and extreme values.
#include <string>
#include <vector>

#include "park/core/player_data.h"

namespace interop {

struct NamedRecord {
  std::string name;
  PlayerData data;
};

std::vector<NamedRecord> SampleRecords();

// An older save: `level` 7 with progress, legacy `palmLevel` 2 and `baloonLevel` 3, no map.
PlayerData LegacyRecord();

LocationData SampleLocation(int32_t number, int entries);

}  // namespace interop

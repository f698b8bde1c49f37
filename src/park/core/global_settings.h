#pragma once
// Tuning shared by the whole park; authored in content/park and read-only at run time.
#include <vector>

#include "park/core/level_parameters.h"
#include "park/core/location_parameters.h"

struct GlobalSettings {
  std::vector<LevelParameters> levels;
  std::vector<LocationParameters> locations;
};

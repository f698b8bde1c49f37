#pragma once
// All tuning of the park: the global asset and one location asset per location, the list
// index being the location number.
#include <vector>

#include "park/core/global_settings.h"
#include "park/core/location_settings.h"

struct ParkSettings {
  GlobalSettings globalSettings;
  std::vector<LocationSettings> locationSettings;
};

#pragma once
// Reads the park's worlds, content/park/scene/location_<n>.json for every location of the
// tuning, and checks that each fits its location: the slide packs and slides that the slides
// track shows, enough objects for every ornament level, known prop kinds. A problem stops
// start-up with one line naming the file and the field, like the tuning's own checks.
#include <filesystem>
#include <string>
#include <vector>

#include "park/core/park_settings.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

struct ParkWorldsResult {
  std::vector<ParkWorldData> worlds;  // index = location number
  std::string error;                  // empty on success
};

ParkWorldsResult LoadParkWorlds(const std::filesystem::path& folder, const ParkSettings& park);

// Empty when `world` fits `settings`; else the first problem.
std::string CheckParkWorld(const ParkWorldData& world, const LocationSettings& settings,
                           const std::string& file);

}  // namespace scenes

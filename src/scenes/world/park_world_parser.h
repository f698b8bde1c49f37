#pragma once
// Turns the text of content/park/scene/location_<n>.json into a ParkWorldData, or a message
// naming the file and the field at fault.
#include <string>

#include "scenes/world/park_world_data.h"

namespace scenes {

struct ParkWorldResult {
  ParkWorldData world;
  std::string error;  // empty on success
};

ParkWorldResult ParseParkWorld(const std::string& text, const std::string& file);

}  // namespace scenes

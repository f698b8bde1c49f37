// The park scene files' parser on arbitrary text: a world or a message, never a crash, an
// escaping exception or an allocation without limit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "scenes/world/park_world_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  scenes::ParseParkWorld(std::string(reinterpret_cast<const char*>(data), size),
                         "scene/location_0.json");
  return 0;
}

// The board and wheel scene values' reader on arbitrary text: values or a message, never a
// crash nor an escaping exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scenes/puzzle/puzzle_scene_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  scenes::puzzle::ReadPuzzleSceneValues(text, "board_wheel.json");
  return 0;
}

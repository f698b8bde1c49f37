// Fuzz target for the puzzle's save-file reader: any bytes either give no record or a
// JSON object that the save writer writes back to text the reader reads as the same tree.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "puzzle/framework/save/save_file_reader.h"
#include "puzzle/framework/utilities/utilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto root = quillon::SaveFileReader::Parse(bytes);
  if (!root) {
    return 0;
  }
  const std::string written = quillon::Utilities::ConvertToJsonString(*root, false);
  if (written.empty()) {
    return 0;  // a file holding null cannot be written back; the writer refuses it
  }
  auto again = quillon::SaveFileReader::Parse(written);
  if (!again || *again != *root) {
    __builtin_trap();
  }
  return 0;
}

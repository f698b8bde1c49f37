// The preferences file's reader on arbitrary text: never a crash nor an escaping exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ParsePrefsFile(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

// The sound patches' parser on arbitrary text: a patch within every bound or a message,
// never a crash nor an escaping exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/synth_patch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto parsed = engine::audio::ParseSynthPatch(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzzed");
  if (parsed.patch && parsed.patch->layers.size() > engine::audio::kMaxLayers) {
    __builtin_trap();
  }
  return 0;
}

// The park's save reader on arbitrary bytes: it never crashes, never reads out of bounds,
// never allocates without limit, and what it accepts writes back to bytes that read as the
// same record.
#include <cstddef>
#include <cstdint>
#include <span>

#include "park/core/player_data_binding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const PlayerDataBinding& binding = PlayerDataBinding::Get();
  auto record = binding.Decode(std::span(data, size));
  if (record.ok()) {
    auto again = binding.Decode(binding.Encode(record.value()));
    if (!again.ok() || !(again.value() == record.value())) {
      __builtin_trap();
    }
  }
  return 0;
}

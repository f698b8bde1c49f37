// The tuning files' parser and checks on arbitrary text: a record or a message, never a
// crash nor an escaping exception.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "park/core/settings_parser.h"
#include "park/core/settings_validator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto global = SettingsParser::ParseGlobalSettings(text, "global_settings.json");
  if (global.ok()) {
    SettingsValidator::CheckGlobalSettings(*global.value, "global_settings.json");
  }
  auto location = SettingsParser::ParseLocationSettings(text, "location_0.json");
  if (location.ok()) {
    SettingsValidator::CheckLocationSettings(*location.value, 0, "location_0.json");
  }
  return 0;
}

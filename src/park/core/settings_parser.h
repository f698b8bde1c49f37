#pragma once
// Turns the text of one tuning file into its record. Pure: bytes in, records or a message out.
// Only the shape of the data is checked here (fields, types, ranges of the number types);
// what the game needs of the values is SettingsValidator's job.
#include <string>
#include <string_view>

#include "park/core/global_settings.h"
#include "park/core/location_settings.h"
#include "park/core/settings_result.h"

class SettingsParser {
 public:
  // `fileName` only labels the messages.
  static SettingsResult<GlobalSettings> ParseGlobalSettings(std::string_view text,
                                                            const std::string& fileName);
  static SettingsResult<LocationSettings> ParseLocationSettings(std::string_view text,
                                                                const std::string& fileName);
};

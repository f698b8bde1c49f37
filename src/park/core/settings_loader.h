#pragma once
// Loads the park's tuning from a content folder: "global_settings.json" and one
// "location_<n>.json" per row of its location table. Every file is parsed and checked; the
// first problem comes back as a message naming the file, the table and the row.
#include <cstdint>
#include <filesystem>
#include <string>

#include "park/core/park_settings.h"
#include "park/core/settings_result.h"

class SettingsLoader {
 public:
  static constexpr const char* kGlobalSettingsFile = "global_settings.json";

  static std::string LocationFileName(int32_t number);

  static SettingsResult<ParkSettings> Load(const std::filesystem::path& folder);
};

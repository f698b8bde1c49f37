/*
 * Loads in dependency order: the global table comes first because its row count decides how many
 * location files are opened, then each location file by number, then a check that needs both. Each
 * file is parsed before its values are checked. The first failure returns at once, so the caller
 * gets either a complete ParkSettings or a message, never a partly filled park.
 */
#include "park/core/settings_loader.h"

#include <optional>
#include <string>

#include "engine/core/atomic_file.h"
#include "park/core/settings_parser.h"
#include "park/core/settings_validator.h"

namespace {

template <class Record, class Parse>
SettingsResult<Record> ReadAndParse(const std::filesystem::path& folder, const std::string& name,
                                    Parse parse) {
  std::optional<std::string> text = engine::ReadTextFile(folder / name);
  if (!text) {
    return SettingsResult<Record>::Failure(name + ": cannot be read from " + folder.string());
  }
  return parse(*text, name);
}

}  // namespace

// The number is not padded: 0 gives "location_0.json" and 12 gives "location_12.json".
std::string SettingsLoader::LocationFileName(int32_t number) {
  return "location_" + std::to_string(number) + ".json";
}

SettingsResult<ParkSettings> SettingsLoader::Load(const std::filesystem::path& folder) {
  using Result = SettingsResult<ParkSettings>;
  ParkSettings park;
  auto global = ReadAndParse<GlobalSettings>(folder, kGlobalSettingsFile,
                                             SettingsParser::ParseGlobalSettings);
  if (!global.ok()) {
    return Result::Failure(global.error);
  }
  park.globalSettings = std::move(*global.value);
  std::string error =
      SettingsValidator::CheckGlobalSettings(park.globalSettings, kGlobalSettingsFile);
  if (!error.empty()) {
    return Result::Failure(error);
  }

  std::vector<std::string> files;
  const auto count = static_cast<int32_t>(park.globalSettings.locations.size());
  // CheckGlobalSettings has already established that the table's numbers are exactly 0 to count -
  // 1, so counting up opens one file per row whatever order the rows are in.
  for (int32_t number = 0; number < count; ++number) {
    files.push_back(LocationFileName(number));
    auto location =
        ReadAndParse<LocationSettings>(folder, files.back(), SettingsParser::ParseLocationSettings);
    if (!location.ok()) {
      return Result::Failure(location.error);
    }
    error = SettingsValidator::CheckLocationSettings(*location.value, number, files.back());
    if (!error.empty()) {
      return Result::Failure(error);
    }
    park.locationSettings.push_back(std::move(*location.value));
  }

  // files[n] names the source of locationSettings[n], since both lists grow once per pass.
  error = SettingsValidator::CheckLevelsAgainstLocations(park.globalSettings, kGlobalSettingsFile,
                                                         park.locationSettings, files);
  if (!error.empty()) {
    return Result::Failure(error);
  }
  return Result::Success(std::move(park));
}

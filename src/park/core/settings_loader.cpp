#include "park/core/settings_loader.h"

#include <fstream>
#include <sstream>

#include "park/core/settings_parser.h"
#include "park/core/settings_validator.h"

namespace {

// The whole file as text; false when it cannot be opened or read.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

template <class Record, class Parse>
SettingsResult<Record> ReadAndParse(const std::filesystem::path& folder, const std::string& name,
                                    Parse parse) {
  std::string text;
  if (!ReadFile(folder / name, text)) {
    return SettingsResult<Record>::Failure(name + ": cannot be read from " + folder.string());
  }
  return parse(text, name);
}

}  // namespace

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

  error = SettingsValidator::CheckLevelsAgainstLocations(park.globalSettings, kGlobalSettingsFile,
                                                         park.locationSettings, files);
  if (!error.empty()) {
    return Result::Failure(error);
  }
  return Result::Success(std::move(park));
}

#pragma once
// A small, valid park content set (two locations) as JSON documents that a test can break in
// one place and write to a folder for SettingsLoader.
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

struct SettingsFixture {
  nlohmann::json global;
  std::vector<nlohmann::json> locations;

  static SettingsFixture Valid();
  static nlohmann::json ValidLocation(int number, int multiplier);

  // Writes global_settings.json and location_<n>.json into a fresh folder and returns it.
  std::filesystem::path Write(const std::string& folderName) const;
};

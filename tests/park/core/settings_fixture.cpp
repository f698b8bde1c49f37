/*
 * Builds a small content set that SettingsLoader accepts and writes it to disk as the files the
 * loader reads. Valid() combines the level table with two locations, a test may then alter the
 * JSON in memory, and Write() stores the result. Edits made after Write() do not reach the files.
 */
#include "settings_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

using nlohmann::json;

namespace {

json Levels() {
  json rows = json::array();
  for (int level = 1; level <= 120; ++level) {
    rows.push_back({{"level", level}, {"upgradeProfit", 1000 + level}, {"pointsToLevelUp", 10}});
  }
  // The loader also wants a row for level 121, which a location reaches from level 120. Its
  // threshold is far above the 10 points of the other rows.
  rows.push_back({{"level", 121}, {"upgradeProfit", 0}, {"pointsToLevelUp", 1'000'000'000'000}});
  return rows;
}

json Ornament(const char* name) {
  json levels = json::array();
  // Ornament levels count from 0, unlike the speed, ticket and slides rows, which start at 1. The
  // three rows cost 100, 200 and 300 and unlock at player levels 0, 2 and 4.
  for (int level = 0; level < 3; ++level) {
    levels.push_back({{"level", level},
                      {"nextLevelPrice", 100 * (level + 1)},
                      {"unlocksAtLevel", level * 2},
                      {"description", "level " + std::to_string(level)}});
  }
  return {{"ornamentDisplayName", name},
          {"ornamentName", name},
          {"activeSprite", "on"},
          {"inActiveSprite", "off"},
          {"levels", levels}};
}

}  // namespace

// The arrival period must stay above zero up to the top frequency level; here it ends at 2.0 − 20
// × 0.05 = 1.0. Changing one number can break a rule that involves another, so check the loader
// tests after an edit.
json SettingsFixture::ValidLocation(int number, int multiplier) {
  return {{"locationNumber", number},
          {"multiplier", multiplier},
          {"queueInitialCapacity", 4},
          {"queueCapacityIncrement", 1},
          {"queueMaxLevel", 10},
          {"queueInitialPrice", 100},
          {"queuePriceIncrement", 10},
          {"lobbyInitialCapacity", 3},
          {"lobbyCapacityIncrement", 2},
          {"lobbyMaxLevel", 12},
          {"lobbyInitialPrice", 150},
          {"lobbyPriceIncrement", 20},
          {"customerFrequencyInitial", 2.0},
          {"customerFrequencyDecrement", 0.05},
          {"customerFrequencyMaxLevel", 20},
          {"frequencyInitialPrice", 120},
          {"frequencyPriceIncrement", 15},
          {"speedLevels",
           {{{"level", 1}, {"nextLevelPrice", 100}, {"speedFactor", 4.0}},
            {{"level", 2}, {"nextLevelPrice", 200}, {"speedFactor", 3.5}},
            {{"level", 3}, {"nextLevelPrice", 300}, {"speedFactor", 3.0}}}},
          {"ticketLevels",
           {{{"level", 1}, {"nextLevelPrice", 100}, {"ticketIncome", 5}},
            {{"level", 2}, {"nextLevelPrice", 200}, {"ticketIncome", 7}},
            {{"level", 3}, {"nextLevelPrice", 300}, {"ticketIncome", 9}}}},
          {"slidesLevels",
           {{{"level", 1},
             {"nextLevelPrice", 500},
             {"slidePackLevel", 0},
             {"customersPerSlide", {1, 0, 0}}},
            {{"level", 2},
             {"nextLevelPrice", 800},
             {"slidePackLevel", 0},
             {"customersPerSlide", {1, 1, 0}}},
            {{"level", 3},
             {"nextLevelPrice", 1200},
             {"slidePackLevel", 1},
             {"customersPerSlide", {2, 1, 1}}}}},
          {"ornaments", {Ornament("IceCream"), Ornament("Palm")}}};
}

SettingsFixture SettingsFixture::Valid() {
  SettingsFixture fixture;
  fixture.global = {
      {"levels", Levels()},
      {"locations",
       {{{"number", 0}, {"unlocksAtLevel", 0}}, {{"number", 1}, {"unlocksAtLevel", 5}}}}};
  // Position and location number must agree, because Write() names the files by position and the
  // loader compares the number inside with it.
  fixture.locations = {ValidLocation(0, 1), ValidLocation(1, 2)};
  return fixture;
}

std::filesystem::path SettingsFixture::Write(const std::string& folderName) const {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "park_settings" / folderName;
  // Clears what an earlier run left behind. Without this, a test that drops a location would still
  // find the old file. Two tests that use the same folder name overwrite each other's content.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // loader opens it.
  std::ofstream(folder / "global_settings.json") << global.dump(2);
  for (size_t i = 0; i < locations.size(); ++i) {
    std::ofstream(folder / ("location_" + std::to_string(i) + ".json")) << locations[i].dump(2);
  }
  return folder;
}

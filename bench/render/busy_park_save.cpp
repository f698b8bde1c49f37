// Writes the save of the busiest park into a data folder, for the window benchmarks: location
// 0 with every upgrade track and every ornament at its top level and coins to spare.
//
//   build/bench/busy_park_save DATA_DIR
#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "park/core/data_serializer.h"
#include "park/core/player_data.h"
#include "park/core/settings_loader.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: busy_park_save DATA_DIR\n");
    return 2;
  }
  auto settings = SettingsLoader::Load(SPLASHFALL_SOURCE_DIR "/content/park");
  if (!settings.ok()) {
    engine::Log::Error("[busy_park_save]", settings.error);
    return 1;
  }
  const LocationSettings& top = settings.value->locationSettings[0];
  PlayerData player = PlayerData::GetDefaultPlayerData();
  LocationData& location = player.locationProgressList[0];
  location.slidesLevel = top.slidesLevels.back().level;
  location.slidingPeriodLevel = top.speedLevels.back().level;
  location.ticketLevel = top.ticketLevels.back().level;
  location.lobbyCapacityLevel = top.lobbyMaxLevel;
  location.queueCapacityLevel = top.queueMaxLevel;
  location.customerFrequencyLevel = top.customerFrequencyMaxLevel;
  location.softCurrency = 1'000'000'000;
  location.ornamentLevels.emplace();
  for (const Ornament& ornament : top.ornaments) {
    (*location.ornamentLevels)[ornament.ornamentName] =
        static_cast<int32_t>(ornament.levels.size());
  }
  DataSerializer store(argv[1], [] {});
  return store.Save(player, "data") ? 0 : 1;
}

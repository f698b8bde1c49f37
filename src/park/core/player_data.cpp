/*
 * Builds the record of a new player, with location 0 as its one open location.
 */
#include "park/core/player_data.h"

PlayerData PlayerData::GetDefaultPlayerData() {
  PlayerData data;
  data.lastDate = engine::DateTime::Now();
  data.sfxOn = true;
  data.vibrationOn = true;
  data.notificationsOn = true;
  data.AddLocationProgress(0);
  return data;
}

// Appends without comparing number to the list's size, so locations must be added in order, each
// once, to keep index and location number equal.
void PlayerData::AddLocationProgress(int32_t number) {
  LocationData location;
  location.locationNumber = number;
  location.locationLevel = 1;
  location.softCurrency = 1000;
  location.customerFrequencyLevel = 1;
  location.queueCapacityLevel = 1;
  location.lobbyCapacityLevel = 1;
  location.slidingPeriodLevel = 1;
  location.ticketLevel = 1;
  location.slidesLevel = 1;
  location.ornamentLevels.emplace();
  locationProgressList.push_back(location);
}

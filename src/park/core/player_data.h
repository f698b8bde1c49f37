#pragma once
// The park's saved progress record. Field order is the save file's member order.
#include <cstdint>
#include <vector>

#include "engine/core/date_time.h"
#include "park/core/location_data.h"

struct PlayerData {
  int32_t level = 0;           // legacy single-park level; 0 in new data
  uint64_t levelProgress = 0;  // legacy single-park progress; 0 in new data
  engine::DateTime lastDate;   // local time of the last save
  int32_t currentLocation = 0;
  std::vector<LocationData> locationProgressList;  // index = location number
  bool sfxOn = false;
  bool vibrationOn = false;
  bool notificationsOn = true;

  static PlayerData GetDefaultPlayerData();
  void AddLocationProgress(int32_t number);

  friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

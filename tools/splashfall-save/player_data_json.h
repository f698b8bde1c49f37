#pragma once
// The park record as JSON, for people reading a save file.
#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "park/core/player_data.h"

// {"ticks": ..., "kind": "Local", "text": "2024-05-06T07:08:09.1234567"}
nlohmann::ordered_json DateTimeToJson(const engine::DateTime& date);
nlohmann::ordered_json PlayerDataToJson(const PlayerData& data);

#pragma once
// The progress record of the location a spawner, queue or lobby belongs to, whichever
// location is on screen: GameManager.progress.locationProgressList[locationNumber]. Null
// (and logged) without settings, without a game manager, or for a location not unlocked.
#include "park/core/location_data.h"
#include "park/core/location_settings.h"

LocationData* LocationProgress(const LocationSettings* settings);

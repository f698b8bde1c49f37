#pragma once
// Tuning of one park location: castle curves, the three upgrade tracks and the ornaments.
#include <cstdint>
#include <vector>

#include "park/core/ornament.h"
#include "park/core/slides_parameters.h"
#include "park/core/speed_parameters.h"
#include "park/core/ticket_parameters.h"

struct LocationSettings {
  int32_t locationNumber = 0;
  int32_t multiplier = 1;  // scales every price and income of this location

  int32_t queueInitialCapacity = 0;
  int32_t queueCapacityIncrement = 0;
  int32_t queueMaxLevel = 0;
  int32_t queueInitialPrice = 0;
  int32_t queuePriceIncrement = 0;

  int32_t lobbyInitialCapacity = 0;
  int32_t lobbyCapacityIncrement = 0;
  int32_t lobbyMaxLevel = 0;
  int32_t lobbyInitialPrice = 0;
  int32_t lobbyPriceIncrement = 0;

  float customerFrequencyInitial = 0.0f;    // seconds between queue arrivals at level 0
  float customerFrequencyDecrement = 0.0f;  // taken off that period per level
  int32_t customerFrequencyMaxLevel = 0;
  int32_t frequencyInitialPrice = 0;
  int32_t frequencyPriceIncrement = 0;

  std::vector<SpeedParameters> speedLevels;
  std::vector<TicketParameters> ticketLevels;
  std::vector<SlidesParameters> slidesLevels;
  std::vector<Ornament> ornaments;  // in menu order

  // Authoring aid: swaps the ornaments at positions 5 and 6. A list too short for the swap is
  // left as it is.
  void Replace();
};

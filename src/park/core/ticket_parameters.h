#pragma once
// One level of the ticket-price track.
#include <cstdint>

struct TicketParameters {
  int32_t level = 0;
  uint64_t nextLevelPrice = 0;  // before the location multiplier
  int32_t ticketIncome = 0;     // coins per ride before the multiplier and boosts
};

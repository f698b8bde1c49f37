#pragma once
// The park simulation's figures in the program's end-of-run report: "rides" (finished slide
// paths), "customers_spawned" (customers taken out of a pool), "customer_looks" (new figures
// made, by the index of the look drawn for them), "coins" (each location's purse, by
// location number), "player_level" and "player_exp".
#include <cstddef>

class SimReport {
 public:
  static void CountRide();
  static void CountCustomerSpawned();
  static void CountCustomerLook(size_t look, size_t looks);
  // Writes the purses and the player level and experience as they stand now.
  static void PublishProgress();
};

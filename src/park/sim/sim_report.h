#pragma once
// The park simulation's figures in the program's end-of-run report: "rides" (finished slide
// paths), "customers_spawned" (customers taken out of a pool), "coins" (each location's
// purse, by location number), "player_level" and "player_exp".
class SimReport {
 public:
  static void CountRide();
  static void CountCustomerSpawned();
  // Writes the purses and the player level and experience as they stand now.
  static void PublishProgress();
};

/*
 * Adds the park simulation's figures to the shared run report and keeps no state of its own.
 * Events are counted as they happen, while PublishProgress overwrites the state figures with their
 * current values.
 */
#include "park/sim/sim_report.h"

#include "engine/core/run_report.h"
#include "park/core/game_manager.h"

void SimReport::CountRide() {
  engine::RunReport::Add("rides", 1);
}

void SimReport::CountCustomerSpawned() {
  engine::RunReport::Add("customers_spawned", 1);
}

// `look` must be below `looks`. The stored array is padded with zeros up to `looks` and never
// shortened: look 2 of 4 on the first call gives [0, 0, 1, 0].
void SimReport::CountCustomerLook(size_t look, size_t looks) {
  const auto& figures = engine::RunReport::figures();
  auto found = figures.find("customer_looks");
  nlohmann::json counts = found != figures.end() ? found->second : nlohmann::json::array();
  while (counts.size() < looks) {
    counts.push_back(0);
  }
  counts[look] = counts[look].get<long long>() + 1;
  engine::RunReport::Set("customer_looks", std::move(counts));
}

void SimReport::PublishProgress() {
  // Present from the start, so a run without a single ride still reports its zeros.
  engine::RunReport::Add("rides", 0);
  engine::RunReport::Add("customers_spawned", 0);
  // Without a game manager there are no purses to read, so "coins" is left as it was.
  if (GameManager* game = GameManager::Instance) {
    nlohmann::json coins = nlohmann::json::array();
    for (const LocationData& location : game->progress.locationProgressList) {
      coins.push_back(location.softCurrency);
    }
    engine::RunReport::Set("coins", std::move(coins));
  }
  engine::RunReport::Set("player_level", GameManager::currentPlayLv);
  engine::RunReport::Set("player_exp", GameManager::currentPlayExp);
}

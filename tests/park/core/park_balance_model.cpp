/*
 * Simulates a player second by second to measure how fast the tuning lets them advance. Each step
 * turns the ride rate into whole paid rides, feeds their experience to AddProgress, then buys
 * upgrades until nothing is affordable; those purchases raise the rate of the next step. Coins and
 * upgrade levels are kept per location, while player level, experience, elapsed seconds and the
 * unpaid fraction of a ride carry over between locations. PlayUntilLevel or PlayFor must open a
 * location before its rate can be read.
 */
#include "park_balance_model.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "park/core/balance_math.h"
#include "park/core/row_lookup.h"
#include "park/core/total_level_table.h"

namespace {

// Capacities from 24 on let the overflow of a full line go straight into the lobby.
constexpr int32_t kOverflowQueueCapacity = 24;

struct Offer {
  uint64_t price;
  std::function<void()> apply;
  bool givesExperience;
};

// Widens to 64 bits before multiplying, so the product of two 32-bit values cannot overflow.
uint64_t CastlePrice(int32_t price, int32_t multiplier) {
  return static_cast<uint64_t>(int64_t{price} * multiplier);
}

}  // namespace

// Keeps a reference, so the settings must outlive the model.
ParkBalanceModel::ParkBalanceModel(const ParkSettings& settings) : settings_(settings) {}

const LocationSettings& ParkBalanceModel::location() const {
  return settings_.locationSettings[static_cast<size_t>(current_)];
}

float ParkBalanceModel::RideExperience(int32_t playerLevel) {
  if (playerLevel <= 7) {
    return 1.0f;
  }
  if (playerLevel <= 15) {
    return 0.5f;
  }
  if (playerLevel <= 29) {
    return 0.2f;
  }
  return playerLevel <= 39 ? 0.1f : 0.07f;
}

// Slides giving 4 riders with room for 5 in both lobby and line, at a speedFactor of 4.0, make 4 /
// 4.0 = 1 ride per second. The frequency level plays no part.
double ParkBalanceModel::RidesPerSecond() const {
  const LocationSettings& s = location();
  const Progress& p = progress_.at(current_);
  int32_t riders = 0;
  for (int32_t count : FindLevelRow(s.slidesLevels, p.slides)->customersPerSlide) {
    riders += std::max(count, 0);
  }
  riders = std::min(riders, BalanceMath::CalculateLobbyCapacity(s, p.lobby));
  const int32_t queue = BalanceMath::CalculateQueueCapacity(s, p.queue);
  if (queue < kOverflowQueueCapacity) {
    riders = std::min(riders, queue);
  }
  return riders / static_cast<double>(FindLevelRow(s.speedLevels, p.speed)->speedFactor);
}

void ParkBalanceModel::AddProgress(float amount) {
  Progress& p = progress_.at(current_);
  int32_t owned = 0;
  for (const auto& [name, level] : p.ornaments) {
    owned += level;
  }
  playerExp_ += (1.0f + 0.01f * static_cast<float>(owned)) * amount;
  const int32_t key = std::min(playerLevel_, TotalLevelTable::kEntryCount - 1);
  if (playerExp_ < TotalLevelTable::Get().at(key).upgrade_exp) {
    return;
  }
  ++playerLevel_;
  // Experience beyond the threshold is dropped, so one call raises the level by one at most.
  playerExp_ = 0.0f;
  const auto* row = FindLevelRow(settings_.globalSettings.levels, std::min(playerLevel_, 120));
  const auto multiplier = static_cast<uint64_t>(std::max(location().multiplier, 1));
  // The floor applies after the multiplier: a profit of 1001 pays 2000 at multiplier 1 and 2002 at
  // multiplier 2.
  p.coins += std::max<uint64_t>(row->upgradeProfit * multiplier, 2000);
}

bool ParkBalanceModel::BuyCheapest() {
  const LocationSettings& s = location();
  Progress& p = progress_.at(current_);
  const auto m = static_cast<uint64_t>(s.multiplier);
  std::vector<Offer> offers;
  auto track = [&](const auto& rows, int32_t& level) {
    // Track levels start at 1, so with three rows level 3 is the top and makes no offer.
    if (level < static_cast<int32_t>(rows.size())) {
      offers.push_back(
          {FindLevelRow(rows, level)->nextLevelPrice * m, [&level] { ++level; }, true});
    }
  };
  track(s.speedLevels, p.speed);
  track(s.ticketLevels, p.ticket);
  track(s.slidesLevels, p.slides);
  auto castle = [&](int32_t price, int32_t maxLevel, int32_t& level) {
    if (level < maxLevel) {
      offers.push_back({CastlePrice(price, s.multiplier), [&level] { ++level; }, false});
    }
  };
  castle(BalanceMath::CalculateLobbyCapacityLevelPrice(s, p.lobby), s.lobbyMaxLevel, p.lobby);
  castle(BalanceMath::CalculateQueueCapacityPrice(s, p.queue), s.queueMaxLevel, p.queue);
  castle(BalanceMath::CalculateCustomerFrequencyLevelPrice(s, p.frequency),
         s.customerFrequencyMaxLevel, p.frequency);
  for (const Ornament& o : s.ornaments) {
    // Creates the ornament at level 0 on first sight. Map nodes stay put on insertion, so the
    // references held by earlier offers remain valid.
    int32_t& level = p.ornaments[o.ornamentName];
    const auto* next = FindLevelRow(o.levels, level + 1);
    // Ornament levels start at 0. The size test must come first, because next is null at the top
    // level.
    if (level + 1 < static_cast<int32_t>(o.levels.size()) && playerLevel_ >= next->unlocksAtLevel) {
      offers.push_back(
          {FindLevelRow(o.levels, level)->nextLevelPrice * m, [&level] { ++level; }, false});
    }
  }
  const auto cheapest =
      std::min_element(offers.begin(), offers.end(),
                       [](const Offer& a, const Offer& b) { return a.price < b.price; });
  if (cheapest == offers.end() || cheapest->price > p.coins) {
    return false;
  }
  p.coins -= cheapest->price;
  cheapest->apply();
  if (cheapest->givesExperience) {
    AddProgress(1.0f);
  }
  return true;
}

void ParkBalanceModel::Step() {
  ++seconds_;
  if (seconds_ < kFirstRideDelaySeconds) {
    return;
  }
  const LocationSettings& s = location();
  Progress& p = progress_.at(current_);
  const auto ticket = static_cast<uint64_t>(FindLevelRow(s.ticketLevels, p.ticket)->ticketIncome);
  // The fraction carries over: at 0.4 rides per second the first ride pays in the third second and
  // leaves 0.2.
  pendingRides_ += RidesPerSecond();
  while (pendingRides_ >= 1.0) {
    pendingRides_ -= 1.0;
    p.coins += ticket * static_cast<uint64_t>(s.multiplier);
    AddProgress(RideExperience(playerLevel_));
  }
  while (BuyCheapest()) {
  }
}

int ParkBalanceModel::PlayUntilLevel(int32_t location, int32_t level, int maxSeconds) {
  current_ = location;
  progress_.try_emplace(location);
  // maxSeconds is compared with the total time, including earlier calls.
  while (playerLevel_ < level && seconds_ < maxSeconds) {
    Step();
  }
  return seconds_;
}

void ParkBalanceModel::PlayFor(int32_t location, int seconds) {
  current_ = location;
  progress_.try_emplace(location);
  for (int i = 0; i < seconds; ++i) {
    Step();
  }
}

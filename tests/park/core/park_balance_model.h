#pragma once
// A deliberately plain player for checking the shipped balance: the park runs at its ideal
// throughput (a full wave every speedFactor seconds, as far as the lobby and the line can
// hold it), every ride pays and gives experience by the ride rules, level-up rewards are
// collected at once without the advertisement, and every second the player buys the cheapest
// upgrade it can afford until none is left. No taps, boosters, drone, offline income or puzzle.
#include <cstdint>
#include <map>
#include <string>

#include "park/core/park_settings.h"

class ParkBalanceModel {
 public:
  // Seconds from the first frame until the first rider pays: the first arrival walks the line,
  // enters the lobby and waits for a wave.
  static constexpr int kFirstRideDelaySeconds = 15;

  explicit ParkBalanceModel(const ParkSettings& settings);

  // Plays at `location` (opening its progress at the defaults) until the player level reaches
  // `level` or `maxSeconds` have passed; returns the seconds played in total.
  int PlayUntilLevel(int32_t location, int32_t level, int maxSeconds);
  // Plays at `location` for `seconds` more.
  void PlayFor(int32_t location, int seconds);

  int32_t playerLevel() const { return playerLevel_; }
  // Riders per second at the current levels of the current location.
  double RidesPerSecond() const;

  // Experience a finished ride gives at a player level, before ornaments.
  static float RideExperience(int32_t playerLevel);

 private:
  struct Progress {
    int32_t speed = 1, ticket = 1, slides = 1, lobby = 1, queue = 1, frequency = 1;
    std::map<std::string, int32_t> ornaments;
    uint64_t coins = 1000;
  };

  void Step();
  void AddProgress(float amount);
  bool BuyCheapest();
  const LocationSettings& location() const;

  const ParkSettings& settings_;
  std::map<int32_t, Progress> progress_;
  int32_t current_ = 0;
  int32_t playerLevel_ = 0;
  float playerExp_ = 0.0f;
  double pendingRides_ = 0.0;
  int seconds_ = 0;
};

#pragma once
// The interval between round-booster offers, counted on real time from the scene's start.
// When `frequency` seconds have passed it stops counting and tries to offer: the offer needs a
// rewarded ad ready and a player level above 5; until both hold, the attempt repeats every 2
// seconds of game time. The manager restarts the count (StartTimer) when an offer ends, taken
// or not.
//
// Lives on the round-booster manager's object.
#include <cstdint>

#include "engine/core/component.h"

namespace General::RoundBooster {

class RoundBoosterTimer : public engine::Component {
 public:
  static constexpr int32_t kOfferAboveLevel = 5;
  static constexpr float kRetrySeconds = 2.0f;

  RoundBoosterTimer() = default;
  RoundBoosterTimer(const RoundBoosterTimer&) = default;

  float frequency = 90.0f;
  float currTimer = 0.0f;
  bool isTimerActivated = false;

  void Start() override;
  void Update() override;

  void SetFrequency(int newFrequency) { frequency = static_cast<float>(newFrequency); }
  void StartTimer();
  void ShowBooster();
};

}  // namespace General::RoundBooster

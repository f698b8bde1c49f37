#pragma once
// The speed round booster: the whole park runs at time scale 2 while it runs. Taken again
// while it runs, it adds a full Duration to the time left. The tap boost asks whether it runs
// (through SpeedBoosterQuery, which the round-booster manager answers with booster 0).
#include "park/boosters/booster_base.h"

namespace General::RoundBooster {

class SpeedBooster : public BoosterBase {
 public:
  SpeedBooster() = default;
  SpeedBooster(const SpeedBooster&) = default;

  void StartEffect() override;
  void StopEffect() override;
};

}  // namespace General::RoundBooster

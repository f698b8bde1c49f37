#pragma once
// The profit round booster: doubles the profit factor while it runs (PROFIT_DOUBLED_30SECS at
// the start, PROFIT_DOUBLED_30SECS_ENDED at the end, which BoostButtons turns into a doubling
// and a halving). Taken again while it runs, it adds a full Duration and raises nothing.
#include "park/boosters/booster_base.h"

namespace General::RoundBooster {

class ProfitBooster : public BoosterBase {
 public:
  ProfitBooster() = default;
  ProfitBooster(const ProfitBooster&) = default;

  void StartEffect() override;
  void StopEffect() override;
};

}  // namespace General::RoundBooster

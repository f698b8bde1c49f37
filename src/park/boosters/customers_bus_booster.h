#pragma once
// The bus round booster: brings a bus of extra customers (CUSTOMER_BUS_ARRIVED, heard by the
// queue) and then only counts its badge down. Taken again while it runs, it does nothing.
#include "park/boosters/booster_base.h"

namespace General::RoundBooster {

class CustomersBusBooster : public BoosterBase {
 public:
  CustomersBusBooster() = default;
  CustomersBusBooster(const CustomersBusBooster&) = default;

  void StartEffect() override;
  void StopEffect() override;
};

}  // namespace General::RoundBooster

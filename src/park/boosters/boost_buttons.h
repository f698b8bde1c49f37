#pragma once
// The park's profit doubling buttons. For now it carries only the profit factor every ride's
// ticket is multiplied by: 1 normally, doubled for each running profit doubling (the
// ten-minute one and the round booster's, so 4 while both run).
#include <cstdint>

#include "engine/core/component.h"

class BoostButtons : public engine::Component {
 public:
  static int32_t cashMultiplier();
  static void SetCashMultiplier(int32_t value);

 private:
  static inline int32_t cashMultiplier_ = 1;
};

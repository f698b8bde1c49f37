#include "park/boosters/boost_buttons.h"

int32_t BoostButtons::cashMultiplier() {
  return cashMultiplier_;
}

void BoostButtons::SetCashMultiplier(int32_t value) {
  cashMultiplier_ = value;
}

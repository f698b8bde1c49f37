#pragma once
// One player level of the experience curve.
#include <cstdint>

class LevelExpClass {
 public:
  LevelExpClass(int32_t lv, int32_t upgrade_exp, float bonus)
      : lv(lv), upgrade_exp(static_cast<float>(upgrade_exp)), bonus_(bonus) {}

  float Bonus() const { return bonus_; }

  int32_t lv;
  float upgrade_exp;  // experience needed to leave the level

 private:
  float bonus_;
};

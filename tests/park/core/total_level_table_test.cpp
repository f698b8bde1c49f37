/*
 * Checks the table that TotalLevelTable::Get() returns, which maps an integer key to an experience
 * value, an lv and a bonus. The key range and the sum of the experience values cover the table as
 * a whole. Parameterised cases then tie single values to their keys through the Entry helper.
 */
#include "park/core/total_level_table.h"

#include <gtest/gtest.h>

namespace {

const LevelExpClass& Entry(int32_t key) {
  // A missing key makes at() throw, which gtest reports as a failure of the running test.
  return TotalLevelTable::Get().at(key);
}

// The table is ordered by key, so 122 distinct whole keys that start at 0 and end at 121 leave no
// room for a gap.
TEST(TotalLevelTable, HoldsKeysZeroTo121) {
  const auto& table = TotalLevelTable::Get();
  ASSERT_EQ(table.size(), 122u);
  EXPECT_EQ(table.begin()->first, 0);
  EXPECT_EQ(table.rbegin()->first, 121);
}

// The sum of the whole curve catches a mistyped value anywhere in it.
TEST(TotalLevelTable, ExperienceCurveAddsUp) {
  double total = 0;
  for (const auto& [key, entry] : TotalLevelTable::Get()) {
    total += entry.upgrade_exp;
  }
  // Exact comparison works because whole numbers of this size add up in a double without rounding.
  EXPECT_EQ(total, 429386.0);
}

// The sum stays the same when two entries trade places, so these cases pin values to their keys.
// One drop is from 1680 at key 26 to 1490 at key 27.
struct ExpCase {
  int32_t key;
  float upgradeExp;
};

class UpgradeExp : public ::testing::TestWithParam<ExpCase> {};

TEST_P(UpgradeExp, MatchesTheCurve) {
  EXPECT_EQ(Entry(GetParam().key).upgrade_exp, GetParam().upgradeExp);
}

// The ends and the places where the curve drops.
INSTANTIATE_TEST_SUITE_P(Curve, UpgradeExp,
                         ::testing::Values(ExpCase{0, 8}, ExpCase{1, 15}, ExpCase{4, 48},
                                           ExpCase{9, 95}, ExpCase{26, 1680}, ExpCase{27, 1490},
                                           ExpCase{40, 4600}, ExpCase{41, 3600}, ExpCase{47, 4790},
                                           ExpCase{48, 6830}, ExpCase{49, 4850}, ExpCase{50, 4900},
                                           ExpCase{51, 2950}, ExpCase{58, 2280}, ExpCase{68, 1840},
                                           ExpCase{100, 4800}, ExpCase{106, 4800},
                                           ExpCase{119, 5800}, ExpCase{120, 8800},
                                           ExpCase{121, 88800}));

// The key is clamped to 1 to 100: key 0 gives 1, key 57 gives 57 and key 121 gives 100.
TEST(TotalLevelTable, LvIsTheKeyBetweenOneAndHundred) {
  EXPECT_EQ(Entry(0).lv, 1);
  for (int32_t key = 1; key <= 100; ++key) {
    EXPECT_EQ(Entry(key).lv, key);
  }
  for (int32_t key = 101; key <= 121; ++key) {
    EXPECT_EQ(Entry(key).lv, 100);
  }
}

struct BonusCase {
  int32_t key;
  float bonus;
};

// Most cases bracket a flat range, such as 120 from key 9 to 11. Those for 20, 25 and 31 lie on a
// slope, 170 + 10 * (key - 20), which gives 170, 220 and 280 before the bonus falls to 200 at key
// 32.
class Bonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(Bonus, MatchesItsRange) {
  EXPECT_EQ(Entry(GetParam().key).Bonus(), GetParam().bonus);
}

// Both ends of every range.
INSTANTIATE_TEST_SUITE_P(
    Ranges, Bonus,
    ::testing::Values(BonusCase{0, 10}, BonusCase{1, 25}, BonusCase{2, 35}, BonusCase{3, 50},
                      BonusCase{4, 70}, BonusCase{5, 80}, BonusCase{6, 90}, BonusCase{7, 100},
                      BonusCase{8, 100}, BonusCase{9, 120}, BonusCase{11, 120}, BonusCase{12, 130},
                      BonusCase{13, 140}, BonusCase{14, 150}, BonusCase{17, 150},
                      BonusCase{18, 160}, BonusCase{19, 160}, BonusCase{20, 170},
                      BonusCase{25, 220}, BonusCase{31, 280}, BonusCase{32, 200},
                      BonusCase{40, 200}, BonusCase{41, 250}, BonusCase{50, 250},
                      BonusCase{51, 300}, BonusCase{60, 300}, BonusCase{61, 350},
                      BonusCase{70, 350}, BonusCase{71, 400}, BonusCase{80, 400},
                      BonusCase{81, 500}, BonusCase{121, 500}));

}  // namespace

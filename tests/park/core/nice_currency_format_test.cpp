/*
 * Checks how coin amounts become short labels, and the suffix table behind them. One parameterised
 * suite compares whole labels, another looks up single table entries by their power of ten, and
 * plain tests cover the rounding argument, repeated requests and the spacing of the table.
 */
#include "park/core/nice_currency_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct FormatCase {
  uint64_t value;
  const char* text;
};

class GetValue : public ::testing::TestWithParam<FormatCase> {};

TEST_P(GetValue, PrintsShortLabel) {
  EXPECT_EQ(NiceCurrencyFormat::GetValue(GetParam().value, 2), GetParam().text);
}

// 1000 is still printed in full and 1001 is the first amount with a suffix. The suffix is picked
// before rounding: 999'999 is 999.999 K, which rounds to 1,000.00 K and does not move up to M.
// 1005 needs the step to 15 digits because 1.005 as a double lies slightly below the tie and would
// otherwise give 1.00.
INSTANTIATE_TEST_SUITE_P(
    Examples, GetValue,
    ::testing::Values(FormatCase{0, "0"}, FormatCase{1, "1"}, FormatCase{999, "999"},
                      FormatCase{1000, "1000"}, FormatCase{1001, "1.00 K"},
                      FormatCase{1500, "1.50 K"}, FormatCase{1004, "1.00 K"},
                      // Ties round away from zero, after rounding to 15 significant digits.
                      FormatCase{1005, "1.01 K"}, FormatCase{1125, "1.13 K"},
                      FormatCase{999'994, "999.99 K"}, FormatCase{999'999, "1,000.00 K"},
                      FormatCase{1'000'000, "1.00 M"}, FormatCase{2'500'000, "2.50 M"},
                      FormatCase{1'000'000'000, "1.00 B"}, FormatCase{123'456'789'012, "123.46 B"},
                      FormatCase{1'000'000'000'000, "1.00 T"},
                      FormatCase{1'000'000'000'000'000, "1.00 aa"},
                      FormatCase{1'000'000'000'000'000'000, "1.00 ab"},
                      // The amount is taken as a double, so this one is exactly 10^18.
                      FormatCase{999'999'999'999'999'999, "1.00 ab"},
                      FormatCase{std::numeric_limits<uint64_t>::max(), "18.45 ab"}));

// 123'456 is 123.456 K and shows two decimals whether the argument is 0, 5 or left out.
TEST(NiceCurrencyFormat, RoundArgumentHasNoEffect) {
  EXPECT_EQ(NiceCurrencyFormat::GetValue(123'456, 0), "123.46 K");
  EXPECT_EQ(NiceCurrencyFormat::GetValue(123'456, 5), "123.46 K");
  EXPECT_EQ(NiceCurrencyFormat::GetValue(123'456), "123.46 K");
}

// Amounts asked for again, in runs and in turns, each get their own label every time.
TEST(NiceCurrencyFormat, RepeatedAmountsKeepTheirOwnLabels) {
  // Holds both immediate repeats and returns to an amount after others came between, so a
  // remembered label handed to the wrong amount would show up.
  const std::vector<FormatCase> asked = {
      {1500, "1.50 K"}, {1500, "1.50 K"},      {999, "999"},     {1500, "1.50 K"}, {0, "0"},
      {0, "0"},         {1'000'000, "1.00 M"}, {1001, "1.00 K"}, {1500, "1.50 K"}, {1, "1"},
      {0, "0"},
  };
  for (const FormatCase& ask : asked) {
    EXPECT_EQ(NiceCurrencyFormat::GetValue(ask.value), ask.text) << ask.value;
  }
}

TEST(NiceCurrencyFormat, SuffixTableDescendsInStepsOfThree) {
  const auto& table = NiceCurrencyFormat::SuffixTable();
  ASSERT_EQ(table.size(), 120u);
  for (size_t i = 0; i < table.size(); ++i) {
    // The last of the 120 entries, index 119, lands on 357 − 3 × 119 = 0.
    EXPECT_EQ(table[i].DecimalValue, 357 - 3 * static_cast<int32_t>(i)) << "entry " << i;
  }
}

struct SuffixCase {
  int32_t power;
  const char* name;
};

class SuffixNames : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(SuffixNames, NamesEachPower) {
  const auto& table = NiceCurrencyFormat::SuffixTable();
  // Power 18 gives index (357 − 18) / 3 = 113. The division truncates, so a power that is not a
  // multiple of three would land on a neighbouring entry; comparing DecimalValue below catches
  // that. A power above 357 by three or more turns into a huge index, which the bounds assertion
  // stops.
  const auto index = static_cast<size_t>((357 - GetParam().power) / 3);
  ASSERT_LT(index, table.size());
  EXPECT_EQ(table[index].DecimalValue, GetParam().power);
  EXPECT_EQ(table[index].SuffixName, GetParam().name);
}

// The "d" series ends at "dt" and the next entry up is "ea".
INSTANTIATE_TEST_SUITE_P(Table, SuffixNames,
                         ::testing::Values(SuffixCase{357, "eq"}, SuffixCase{309, "ea"},
                                           SuffixCase{306, "dt"}, SuffixCase{249, "da"},
                                           SuffixCase{246, "cz"}, SuffixCase{171, "ca"},
                                           SuffixCase{168, "bz"}, SuffixCase{93, "ba"},
                                           SuffixCase{90, "az"}, SuffixCase{18, "ab"},
                                           SuffixCase{15, "aa"}, SuffixCase{12, "T"},
                                           SuffixCase{9, "B"}, SuffixCase{6, "M"},
                                           SuffixCase{3, "K"}, SuffixCase{0, ""}));

}  // namespace

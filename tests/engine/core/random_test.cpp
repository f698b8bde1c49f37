/*
 * Checks the static Random generator for repeatable sequences, correct ranges and even
 * distribution. Each test that looks at varying draws first calls InitState with a fixed seed, so
 * the statistical checks see the same numbers on each run and do not fail by chance.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using engine::Random;

// Mixes the three kinds of draw, 150 values in all, so a change in how many raw outputs one kind
// uses also shifts the ones after it. Integers up to 1000 fit a float exactly.
std::vector<float> Draws(int seed) {
  Random::InitState(seed);
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(static_cast<float>(Random::Range(-1000, 1000)));
    out.push_back(Random::Range(-3.0f, 7.0f));
    out.push_back(Random::value());
  }
  return out;
}

TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
}

// The generator's output is fixed by the standard; with a range that divides 2^32 no draw is
// ever rejected, so the results must be the raw outputs reduced. A switch to the
// implementation-defined std distributions would break this.
TEST(RandomTest, IntegerMappingFollowsTheStandardGenerator) {
  Random::InitState(2024);
  std::mt19937 reference(2024);
  for (int i = 0; i < 100; ++i) {
    // The range is 266 - 10 = 256 wide and uses one raw output per draw. An output of 1000, for
    // example, gives 10 + 1000 % 256 = 242.
    EXPECT_EQ(Random::Range(10, 266), 10 + static_cast<int>(reference() % 256));
  }
}

struct IntCase {
  int min;
  int max;
  bool expectEveryValue;
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(RandomIntRangeTest, StaysInHalfOpenRange) {
  const IntCase& c = GetParam();
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(c.min, c.max);
    ASSERT_GE(v, c.min);
    ASSERT_LT(v, c.max);
    seen.insert(v);
  }
  if (c.expectEveryValue) {
    // Distinct values that all lie in range and number max - min must be the full set. The flag is
    // false for INT_MIN to INT_MAX, where 2000 draws cannot cover the range and the subtraction
    // would overflow.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         ::testing::Values(IntCase{0, 10, true}, IntCase{-5, 5, true},
                                           IntCase{7, 8, true}, IntCase{0, 2, true},
                                           IntCase{INT_MIN, INT_MAX, false},
                                           IntCase{INT_MIN, INT_MIN + 3, true}));

TEST(RandomTest, EmptyIntegerRangeGivesMin) {
  // Equal and reversed bounds count as empty, so {5, 3} gives 5, although no value lies below max.
  for (auto [min, max] :
       std::initializer_list<std::pair<int, int>>{{5, 5}, {5, 3}, {INT_MAX, INT_MIN}}) {
    EXPECT_EQ(Random::Range(min, max), min);
  }
}

// With a range of 3 * 2^30 a plain modulo of 32-bit draws would put half of all results in
// the lowest third.
TEST(RandomTest, LargeRangesAreNotBiasedTowardsLowValues) {
  Random::InitState(11);
  const int min = INT_MIN;
  // Computed in 64 bits because 3 * 2^30 does not fit an int, while the resulting max of 2^30
  // does. The lowest third ends at -2^30.
  const int max = static_cast<int>(int64_t{INT_MIN} + 3 * (int64_t{1} << 30));
  const int64_t thirdEnd = int64_t{min} + (int64_t{1} << 30);
  int low = 0;
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) {
    low += Random::Range(min, max) < thirdEnd ? 1 : 0;
  }
  // The biased share would be 0.5, far outside the tolerance around one third.
  EXPECT_NEAR(static_cast<double>(low) / kDraws, 1.0 / 3.0, 0.03);
}

struct FloatCase {
  float a;
  float b;
};

class RandomFloatRangeTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(RandomFloatRangeTest, StaysBetweenBoundsAndCoversThem) {
  const FloatCase& c = GetParam();
  const float lo = std::min(c.a, c.b);
  const float hi = std::max(c.a, c.b);
  Random::InitState(3);
  // Both start at the opposite bound, so the first draw can already replace them.
  float smallest = hi;
  float largest = lo;
  for (int i = 0; i < 5000; ++i) {
    float v = Random::Range(c.a, c.b);
    ASSERT_GE(v, lo);
    ASSERT_LE(v, hi);
    smallest = std::min(smallest, v);
    largest = std::max(largest, v);
  }
  // The extremes must come within 1% of the width of each bound. The added 1e-6 keeps the strict
  // comparison true for {5, 5}, where the width is zero.
  EXPECT_LT(smallest - lo, (hi - lo) * 0.01f + 1e-6f);
  EXPECT_LT(hi - largest, (hi - lo) * 0.01f + 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomFloatRangeTest,
                         ::testing::Values(FloatCase{0.0f, 1.0f}, FloatCase{-2.0f, 3.0f},
                                           FloatCase{3.0f, -2.0f}, FloatCase{5.0f, 5.0f},
                                           FloatCase{1e6f, 1e6f + 64.0f}));

TEST(RandomTest, ValueIsUniformOnTheUnitInterval) {
  Random::InitState(5);
  constexpr int kBuckets = 10;
  constexpr int kDraws = 20000;
  std::vector<int> counts(kBuckets);
  for (int i = 0; i < kDraws; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // A draw of exactly 1.0 is allowed and would give index 10, so it is put into the last bucket.
    ++counts[std::min(kBuckets - 1, static_cast<int>(v * kBuckets))];
  }
  for (int count : counts) {
    // Each bucket expects 2000 draws and may be off by 200.
    EXPECT_NEAR(count, kDraws / kBuckets, kDraws / kBuckets / 10);
  }
}

}  // namespace

/*
 * Checks easing functions and curves as plain functions of time, with no tween running. Known
 * points pin the shape of individual eases, a second suite holds each listed ease to 0 at the
 * start and 1 at the end, and a sampled sweep covers what single points miss: overshoot and range.
 * The curve tests cover the ways an EaseCurve is built: from keys, from a function, and from no
 * keys at all.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/ease.h"
#include "engine/tween/ease_curve.h"

namespace {

using engine::tween::ApplyEase;
using engine::tween::Ease;
using engine::tween::EaseCurve;

struct EaseCase {
  const char* name;
  Ease ease;
  float at;
  float expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValueTest, KnownValues) {
  const EaseCase& c = GetParam();
  // The tolerance matches expected values rounded to five decimals, such as 0.29289 for 1 -
  // cos(45°).
  EXPECT_NEAR(ApplyEase(c.ease, c.at), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValueTest,
    ::testing::Values(EaseCase{"LinearQuarter", Ease::Linear, 0.25f, 0.25f},
                      EaseCase{"InQuadHalf", Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{"OutQuadHalf", Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{"OutQuadQuarter", Ease::OutQuad, 0.25f, 0.4375f},
                      EaseCase{"InOutQuadQuarter", Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{"InOutQuadThreeQuarters", Ease::InOutQuad, 0.75f, 0.875f},
                      EaseCase{"InCubicHalf", Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{"OutCubicHalf", Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{"InOutCubicQuarter", Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{"InSineHalf", Ease::InSine, 0.5f, 0.29289f},
                      EaseCase{"OutSineHalf", Ease::OutSine, 0.5f, 0.70711f},
                      EaseCase{"InOutSineHalf", Ease::InOutSine, 0.5f, 0.5f},
                      EaseCase{"InExpoHalf", Ease::InExpo, 0.5f, 0.03125f},
                      EaseCase{"OutExpoHalf", Ease::OutExpo, 0.5f, 0.96875f},
                      EaseCase{"InBackDipsBelowZero", Ease::InBack, 0.2f, -0.04645f},
                      EaseCase{"OutBackOvershoots", Ease::OutBack, 0.8f, 1.04645f},
                      EaseCase{"OutBounceFirstLanding", Ease::OutBounce, 1.0f / 2.75f, 1.0f},
                      EaseCase{"InOutBounceHalf", Ease::InOutBounce, 0.5f, 0.5f},
                      EaseCase{"InOutElasticHalf", Ease::InOutElastic, 0.5f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

class EaseEndsTest : public ::testing::TestWithParam<Ease> {};

// Tighter than the known values on purpose. A bare 2^(10(t - 1)) is still about 0.00098 at t = 0,
// which would fail here, so the exponential eases must meet their ends properly.
TEST_P(EaseEndsTest, StartsAtZeroAndEndsAtOne) {
  EXPECT_NEAR(ApplyEase(GetParam(), 0.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(ApplyEase(GetParam(), 1.0f), 1.0f, 1e-6f);
}

// The list is kept by hand, so a new ease is covered only once it is added here.
INSTANTIATE_TEST_SUITE_P(
    Every, EaseEndsTest,
    ::testing::Values(Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic, Ease::InOutCubic, Ease::InSine, Ease::OutSine,
                      Ease::InOutSine, Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, Ease::InBack,
                      Ease::OutBack, Ease::InOutBack, Ease::InElastic, Ease::OutElastic,
                      Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce));

// Samples 0.00 to 1.00 in 101 steps. The elastic peak need only pass 1.2 somewhere, while the
// bounce is checked at each sample, with a hair of room above 1 for rounding.
TEST(EaseShapeTest, ElasticOvershootsAndBounceStaysInRange) {
  float elasticPeak = 0.0f;
  for (int i = 0; i <= 100; ++i) {
    float t = i / 100.0f;
    elasticPeak = std::max(elasticPeak, ApplyEase(Ease::OutElastic, t));
    float bounce = ApplyEase(Ease::OutBounce, t);
    EXPECT_GE(bounce, 0.0f);
    EXPECT_LE(bounce, 1.0f + 1e-6f);
  }
  EXPECT_GT(elasticPeak, 1.2f);
}

struct CurveCase {
  float at;
  float expected;
};

class KeyframeCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(KeyframeCurveTest, SampledLinearlyBetweenKeysHeldOutside) {
  // Given out of order on purpose: the curve sorts its keys.
  EaseCurve curve(std::vector<engine::tween::Keyframe>{{1.0f, 0.5f}, {0.0f, 0.0f}, {0.4f, 1.0f}});
  EXPECT_NEAR(curve.Evaluate(GetParam().at), GetParam().expected, 1e-6f);
}

// Sorted, the keys are (0, 0), (0.4, 1) and (1, 0.5). So 0.2 lies halfway up the first span at
// 0.5, and 0.7 halfway down the second at 0.75. -1 and 2 take the values of the first and last
// key.
INSTANTIATE_TEST_SUITE_P(Samples, KeyframeCurveTest,
                         ::testing::Values(CurveCase{-1.0f, 0.0f}, CurveCase{0.0f, 0.0f},
                                           CurveCase{0.2f, 0.5f}, CurveCase{0.4f, 1.0f},
                                           CurveCase{0.7f, 0.75f}, CurveCase{1.0f, 0.5f},
                                           CurveCase{2.0f, 0.5f}));

// A curve without keys returns its input, so it acts as a linear ease.
TEST(EaseCurveTest, FunctionAndEmptyCurves) {
  EaseCurve square([](float t) { return t * t; });
  EXPECT_FLOAT_EQ(square.Evaluate(0.5f), 0.25f);
  EaseCurve empty(std::vector<engine::tween::Keyframe>{});
  EXPECT_FLOAT_EQ(empty.Evaluate(0.3f), 0.3f);
}

}  // namespace

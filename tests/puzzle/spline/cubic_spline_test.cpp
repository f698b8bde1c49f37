/*
 * Checks the cubic spline against values that can be worked out by hand, both as a function y(x)
 * and as a path through points in the plane, together with the tridiagonal solver. Calls with
 * unusable input are gathered in a table: each must report failure through its return value and
 * log an error under its class's tag. Evaluation depends on an earlier successful fit, so the
 * tests construct or fit a spline before they ask for values or slopes.
 */
#include "puzzle/spline/cubic_spline.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "puzzle/spline/tri_diagonal_matrix_f.h"

namespace {

using Lexigrid::CubicSpline;
using Lexigrid::TriDiagonalMatrixF;

constexpr float kInf = std::numeric_limits<float>::infinity();

// The size assertion leaves only this helper, before the loop could read past the shorter vector;
// the calling test goes on.
void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "at " << i;
  }
}

TEST(CubicSplineTest, NaturalSplineThroughAPeakHasTheWorkedValues) {
  // Natural ends give first derivatives k = 1.5, 0, −1.5, so a₀ = 0.5 and b₀ = 1:
  // y(0.5) = 0.5 + 0.25·(0.5·0.5 + 1·0.5) = 0.6875.
  CubicSpline spline({0, 1, 2}, {0, 1, 0});
  ASSERT_TRUE(spline.Fitted());
  ExpectNear(*spline.Eval({0.0f, 0.5f, 1.0f, 1.5f, 2.0f}), {0.0f, 0.6875f, 1.0f, 0.6875f, 0.0f});
  ExpectNear(*spline.EvalSlope({0.0f, 1.0f, 2.0f}), {1.5f, 0.0f, -1.5f});
}

TEST(CubicSplineTest, AStraightLineStaysStraight) {
  const std::vector<float> x{0, 1, 3, 4};
  const std::vector<float> y{1, 3, 7, 9};
  // The points lie on y = 2x + 1 with uneven gaps, so 0.25 gives 1.5, 2 gives 5 and 3.9 gives 8.8.
  // A spline that bent between them would miss these.
  ExpectNear(*CubicSpline::Compute(x, y, {0.25f, 2.0f, 3.9f}), {1.5f, 5.0f, 8.8f});
}

TEST(CubicSplineTest, GivenEndSlopesAreHonoured) {
  CubicSpline spline;
  const std::optional<std::vector<float>> ys =
      spline.FitAndEval({0, 1}, {0, 1}, {0.5f}, 0.0f, 0.0f);
  ExpectNear(*ys, {0.5f});
  // The midpoint alone proves little, since a straight line also passes through 0.5. The flat ends
  // tell them apart: natural ends would give a slope of 1 here.
  ExpectNear(*spline.EvalSlope({0.0f, 1.0f}), {0.0f, 0.0f});
}

TEST(CubicSplineTest, ParametricSamplesAreEvenlySpacedAlongThePath) {
  std::vector<float> xs;
  std::vector<float> ys;
  // The path is 3 long and four samples leave three gaps, so they stand 1 apart. The sample at 2
  // shows that spacing follows length and not the input points.
  ASSERT_TRUE(CubicSpline::FitParametric({0, 1, 3}, {0, 0, 0}, 4, xs, ys));
  ExpectNear(xs, {0.0f, 1.0f, 2.0f, 3.0f});
  ExpectNear(ys, {0.0f, 0.0f, 0.0f, 0.0f});
}

TEST(CubicSplineTest, ParametricSmoothingPassesThroughEveryEnd) {
  std::vector<float> xs;
  std::vector<float> ys;
  // The last four arguments are the end directions: the path leaves towards positive x and arrives
  // towards negative x. Both legs are equally long, so the fifth of nine samples falls on the
  // middle point, with a looser tolerance.
  ASSERT_TRUE(CubicSpline::FitParametric({0, 100, 0}, {0, 100, 200}, 9, xs, ys, 1, 0, -1, 0));
  ASSERT_EQ(xs.size(), 9u);
  EXPECT_NEAR(xs.front(), 0.0f, 1e-3f);
  EXPECT_NEAR(ys.front(), 0.0f, 1e-3f);
  EXPECT_NEAR(xs.back(), 0.0f, 1e-3f);
  EXPECT_NEAR(ys.back(), 200.0f, 1e-3f);
  EXPECT_NEAR(ys[4], 100.0f, 1.0f);  // the middle sample sits at the turn
}

// The message may be a part of the logged text. `attempt` turns the sense round: true means the
// call was refused, whatever that call returns itself.
struct Refusal {
  const char* name;
  const char* tag;
  const char* message;
  std::function<bool()> attempt;  // true when the call was refused
};

class SplineRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(SplineRefusalTest, UnusableInputIsRefusedWithItsMessage) {
  // Must exist before the attempt runs, as the error is logged during that call.
  engine::Log::Capture log;
  EXPECT_TRUE(GetParam().attempt());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().tag, GetParam().message))
      << GetParam().message;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SplineRefusalTest,
    ::testing::Values(
        Refusal{"InfiniteSlope", "[CubicSpline]", "startSlope and endSlope cannot be infinity.",
                [] {
                  CubicSpline spline;
                  // A refused fit must also leave the spline unfitted, so that it cannot be
                  // evaluated afterwards.
                  return !spline.Fit({0, 1}, {0, 1}, kInf, 0.0f) && !spline.Fitted();
                }},
        Refusal{"EvalBeforeFit", "[CubicSpline]", "Fit must be called before you can evaluate.",
                [] {
                  CubicSpline spline;
                  return !spline.Eval({0.5f}).has_value();
                }},
        Refusal{"UnsortedX", "[CubicSpline]", "The X values to evaluate must be sorted.",
                [] {
                  CubicSpline spline({0, 1, 2}, {0, 1, 0});
                  return !spline.Eval({1.5f, 0.5f}).has_value();
                }},
        Refusal{"XBeforeTheFirstPoint", "[CubicSpline]", "The X values to evaluate must be sorted.",
                [] {
                  CubicSpline spline({0, 1, 2}, {0, 1, 0});
                  // A value before the first point is refused with the same message as an unsorted
                  // list.
                  return !spline.Eval({-1.0f}).has_value();
                }},
        Refusal{"ZeroEndDirection", "[CubicSpline]",
                "The input vector is too small to be normalized.",
                [] {
                  std::vector<float> xs;
                  std::vector<float> ys;
                  return !CubicSpline::FitParametric({0, 1, 2}, {0, 1, 0}, 5, xs, ys, 0, 0);
                }},
        Refusal{"PathOfNoLength", "[CubicSpline]", "a path of some length",
                [] {
                  std::vector<float> xs;
                  std::vector<float> ys;
                  // Three equal points make a path of length zero, along which no samples can be
                  // spaced.
                  return !CubicSpline::FitParametric({3, 3, 3}, {1, 1, 1}, 5, xs, ys);
                }},
        Refusal{"OnePoint", "[CubicSpline]", "at least two",
                [] {
                  CubicSpline spline;
                  return !spline.Fit({1}, {1});
                }},
        Refusal{"WrongSizedRightHandSide", "[TriDiagonalMatrixF]",
                "The input d is not the same size as this matrix.",
                [] {
                  return !TriDiagonalMatrixF(3).Solve({1, 2}).has_value();
                }},
        Refusal{"OffDiagonalCell", "[TriDiagonalMatrixF]",
                "Only the main, super, and sub diagonals can be set.",
                [] {
                  TriDiagonalMatrixF m(3);
                  // Row 0, column 2 lies two places off the main diagonal. The write is refused,
                  // and reading the cell still works and gives zero.
                  return !m.Set(0, 2, 1.0f) && m(0, 2) == 0.0f;
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TriDiagonalMatrixFTest, SolvesAndReadsItsThreeDiagonals) {
  TriDiagonalMatrixF m(3);
  ASSERT_TRUE(m.Set(0, 0, 2));
  ASSERT_TRUE(m.Set(0, 1, 1));
  ASSERT_TRUE(m.Set(1, 0, 1));
  ASSERT_TRUE(m.Set(1, 1, 3));
  ASSERT_TRUE(m.Set(1, 2, 1));
  ASSERT_TRUE(m.Set(2, 1, 1));
  ASSERT_TRUE(m.Set(2, 2, 2));
  EXPECT_EQ(m(1, 0), 1.0f);
  // A holds the diagonal below the main one and C the one above, both indexed by row: A[1] is cell
  // (1, 0) and C[0] is cell (0, 1).
  EXPECT_EQ(m.A[1], 1.0f);
  EXPECT_EQ(m.C[0], 1.0f);
  EXPECT_EQ(m(2, 0), 0.0f);
  // x = (1, 2, 3): 2+2 = 4, 1+6+3 = 10, 2+6 = 8.
  ExpectNear(*m.Solve({4, 10, 8}), {1.0f, 2.0f, 3.0f});
}

}  // namespace

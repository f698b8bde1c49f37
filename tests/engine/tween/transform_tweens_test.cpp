/*
 * Runs position, scale, rotation and path tweens on a transform and compares the pose they leave
 * with values worked out by hand. Each test sets the starting pose first, makes the tween, steps
 * the loop and reads the transform back. At 30 frames a second, 15 frames are half of a one-second
 * tween, and with linear ease the pose then is the plain midpoint. Vectors are compared by
 * distance and rotations by the angle between them. The rotation and path tests take their inputs
 * from tables of cases.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/tween/transform_tweens.h"
#include "tween_fixture.h"

namespace {

using engine::Transform;
using engine::tween::Ease;
using engine::tween::RotateMode;

class TransformTweensTest : public tween_testing::TweenFixture {
 protected:
  static void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << actual.x << ", " << actual.y << ", " << actual.z;
  }
  // Angle in degrees between two rotations.
  static float AngleBetween(glm::quat a, glm::quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // lift the dot product of two equal rotations just above 1, where acos gives NaN, so it is
    // capped.
    float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    // The dot product is the cosine of half the angle: rotations 90 degrees apart give about
    // 0.707, whose acos is 45, doubled to 90.
    return glm::degrees(2.0f * std::acos(d));
  }
};

TEST_F(TransformTweensTest, WorldMoveUnderAMovedAndScaledParent) {
  Transform* parent = MakeObject("parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalScale(glm::vec3(2.0f));
  object->SetParent(parent, false);
  engine::tween::DOMove(object, {12, 4, 0}, 1.0f).SetEase(Ease::Linear);
  StepFrames(15);
  // The object starts at the parent's origin, so halfway from (10, 0, 0) to (12, 4, 0) is (11, 2,
  // 0).
  ExpectNear(object->position(), {11, 2, 0});
  StepFrames(15);
  ExpectNear(object->position(), {12, 4, 0});
  // The world target less the parent's position is (2, 4, 0), which the parent's scale of 2
  // halves.
  ExpectNear(object->localPosition(), {1, 2, 0});
}

TEST_F(TransformTweensTest, LocalMoveAndScale) {
  engine::tween::DOLocalMove(object, {2, 4, 6}, 1.0f).SetEase(Ease::Linear);
  engine::tween::DOScale(object, 3.0f, 1.0f).SetEase(Ease::Linear);
  StepFrames(15);
  ExpectNear(object->localPosition(), {1, 2, 3});
  ExpectNear(object->localScale(), glm::vec3(2.0f));
}

TEST_F(TransformTweensTest, SingleAxisMovesRunSideBySide) {
  object->SetPosition({0, 0, 5});
  engine::tween::DOMoveX(object, 3.0f, 1.0f);
  engine::tween::DOMoveY(object, 4.0f, 0.5f);
  engine::tween::DOLocalMoveZ(object, 1.0f, 2.0f).SetEase(Ease::Linear);
  StepSeconds(1.0);
  // Z has gone half of its way from 5 to 1. X and Y have ended, so their ease doesn't matter here.
  ExpectNear(object->position(), {3, 4, 3});
  StepSeconds(1.0);
  ExpectNear(object->position(), {3, 4, 1});
}

TEST_F(TransformTweensTest, LocalMoveYKeepsTheStartOfTheOtherAxes) {
  object->SetLocalPosition({1, 0, 2});
  engine::tween::DOLocalMoveY(object, 150.0f, 0.5f);
  StepSeconds(0.5);
  ExpectNear(object->localPosition(), {1, 150, 2});
}

struct RotateCase {
  const char* name;
  float fromY;
  float toY;
  RotateMode mode;
  // The end pose can't tell a full turn from no turn, as 0 and 360 degrees are one rotation. Only
  // the halfway heading separates the modes: 180 for FastBeyond360, 0 for Fast.
  float halfwayY;  // expected heading after half the time
};

class RotateTest : public TransformTweensTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateTest, EulerRotation) {
  const RotateCase& c = GetParam();
  object->SetEulerAngles({0, c.fromY, 0});
  engine::tween::DORotate(object, {0, c.toY, 0}, 1.0f, c.mode).SetEase(Ease::Linear);
  StepFrames(15);
  EXPECT_NEAR(
      AngleBetween(object->rotation(), engine::Transform::EulerToQuaternion({0, c.halfwayY, 0})),
      0.0f, 0.05f);
  StepFrames(15);
  EXPECT_NEAR(AngleBetween(object->rotation(), engine::Transform::EulerToQuaternion({0, c.toY, 0})),
              0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RotateTest,
    ::testing::Values(RotateCase{"ShortWayThroughZero", 350.0f, 10.0f, RotateMode::Fast, 0.0f},
                      RotateCase{"ShortWayBack", 10.0f, 350.0f, RotateMode::Fast, 0.0f},
                      RotateCase{"NegativeTarget", 0.0f, -90.0f, RotateMode::Fast, -45.0f},
                      RotateCase{"FullTurn", 0.0f, 360.0f, RotateMode::FastBeyond360, 180.0f},
                      RotateCase{"FullTurnFastIsNoTurn", 0.0f, 360.0f, RotateMode::Fast, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTweensTest, LocalRotateUnderARotatedParent) {
  Transform* parent = MakeObject("parent");
  parent->SetEulerAngles({0, 90, 0});
  object->SetParent(parent, false);
  engine::tween::DOLocalRotate(object, {0, 45, 0}, 1.0f);
  StepSeconds(1.0);
  EXPECT_NEAR(
      AngleBetween(object->localRotation(), engine::Transform::EulerToQuaternion({0, 45, 0})), 0.0f,
      0.05f);
  // Both turns are about Y, so the parent's 90 and the local 45 add up to 135.
  EXPECT_NEAR(AngleBetween(object->rotation(), engine::Transform::EulerToQuaternion({0, 135, 0})),
              0.0f, 0.05f);
}

TEST_F(TransformTweensTest, QuaternionRotationFollowsTheGreatCircle) {
  glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  engine::tween::DORotateQuaternion(object, quarter, 1.0f).SetEase(Ease::Linear);
  StepFrames(15);
  EXPECT_NEAR(AngleBetween(object->rotation(), glm::quat(1, 0, 0, 0)), 45.0f, 0.05f);
  // Being 45 degrees from both ends of a 90 degree turn leaves no room for a detour.
  EXPECT_NEAR(AngleBetween(object->rotation(), quarter), 45.0f, 0.05f);
  StepFrames(15);
  EXPECT_NEAR(AngleBetween(object->rotation(), quarter), 0.0f, 0.05f);
}

struct PathCase {
  int frames;  // of a 2 s linear path
  glm::vec3 expected;
};

class PathTest : public TransformTweensTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTest, ConstantSpeedAlongTheWaypoints) {
  // From (0,0,0): 1 along x, then 3 up: 4 units in 2 s.
  engine::tween::DOPath(object, {{1, 0, 0}, {1, 3, 0}}, 2.0f).SetEase(Ease::Linear);
  StepFrames(GetParam().frames);
  ExpectNear(object->position(), GetParam().expected);
}

// The speed is 2 units a second: 6 frames cover 0.4, 15 reach the corner, and 30 are one unit past
// it. At 90 frames the tween is long over and the object must still rest at the end.
INSTANTIATE_TEST_SUITE_P(Samples, PathTest,
                         ::testing::Values(PathCase{6, {0.4f, 0, 0}}, PathCase{15, {1, 0, 0}},
                                           PathCase{30, {1, 1, 0}}, PathCase{60, {1, 3, 0}},
                                           PathCase{90, {1, 3, 0}}));

TEST_F(TransformTweensTest, RelativeLocalPathStartsWhereTheObjectIs) {
  object->SetLocalPosition({5, 5, 5});
  engine::tween::DOLocalPath(object, {{0, 2, 0}, {2, 2, 0}}, 1.0f).SetRelative();
  StepSeconds(1.0);
  // Each waypoint is an offset from the start, not from the waypoint before it; adding them up
  // would end at (7, 9, 5).
  ExpectNear(object->localPosition(), {7, 7, 5});
}

}  // namespace

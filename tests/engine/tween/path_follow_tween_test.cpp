// One path-following tween against the sequence it stands for (per point a linear move and a
// joined rotation): the same pose every frame, the same callbacks at the same frames, through
// legs of every length (a zero-length leg included) and frames that cross several legs.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/log.h"
#include "engine/tween/path_follow_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweening.h"
#include "tween_fixture.h"

namespace {

using engine::Transform;
using engine::tween::DOFollowPath;
using engine::tween::DOMove;
using engine::tween::DORotateQuaternion;
using engine::tween::Ease;
using engine::tween::NewSequence;
using engine::tween::PathLeg;
using engine::tween::Sequence;
using tween_testing::Journal;

glm::quat Yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// A slide: short and long legs, a point repeated (a leg of no length), turns both ways.
std::vector<PathLeg> SlideLegs(float speed) {
  const glm::vec3 points[] = {{0, 5, 0}, {1, 4.5f, 0}, {1, 4.5f, 0}, {3, 3, 2},
                              {3, 2, 6}, {0, 1, 7},    {-2, 0.2f, 6}};
  const float yaws[] = {0, 30, 30, 90, 180, 250, 200};
  std::vector<PathLeg> legs;
  for (size_t i = 1; i < std::size(points); ++i) {
    legs.push_back({points[i], Yaw(yaws[i]), glm::distance(points[i - 1], points[i]) / speed});
  }
  return legs;
}

struct Pose {
  glm::vec3 position;
  glm::quat rotation;
};

class PathFollowTweenTest : public tween_testing::TweenFixture,
                            public testing::WithParamInterface<float> {
 protected:
  // Rides `figure` from its start along the legs, the way a customer rides: a hop to the
  // top, the path, a callback, a last hop. Records the pose every frame.
  std::vector<Pose> Ride(Transform* figure, bool oneTween, const std::string& who) {
    figure->SetPosition({0, 6, 0});
    figure->SetRotation(Yaw(-20));
    const std::vector<PathLeg> legs = SlideLegs(GetParam());
    Sequence ride = NewSequence();
    ride.Append(DOMove(figure, {0, 5, 0}, 0.2f).OnComplete(Note(who + ":top")));
    if (oneTween) {
      ride.Append(DOFollowPath(figure, legs));
    } else {
      for (const PathLeg& leg : legs) {
        ride.Append(DOMove(figure, leg.position, leg.duration).SetEase(Ease::Linear));
        ride.Join(DORotateQuaternion(figure, leg.rotation, leg.duration));
      }
    }
    ride.AppendCallback(Note(who + ":landed"));
    ride.Append(DOMove(figure, {-2, 0, 5}, 0.3f));
    ride.OnComplete(Note(who + ":done"));
    std::vector<Pose> poses;
    for (int frame = 0; frame < 300; ++frame) {  // ten seconds: every ride ends
      StepFrames(1);
      poses.push_back({figure->position(), figure->rotation()});
      journal.push_back(who + ":frame");
    }
    return poses;
  }

  // The callbacks of one rider, with the frames between them counted.
  Journal Timeline(const std::string& who) const {
    Journal timeline;
    int frames = 0;
    for (const std::string& entry : journal) {
      if (entry == who + ":frame") {
        ++frames;
      } else if (entry.starts_with(who + ":")) {
        timeline.push_back(entry.substr(who.size() + 1) + "@" + std::to_string(frames));
      }
    }
    return timeline;
  }
};

TEST_P(PathFollowTweenTest, MovesAndTurnsAsAMoveAndARotationPerPoint) {
  const std::vector<Pose> expected = Ride(MakeObject("legs"), false, "legs");
  const std::vector<Pose> actual = Ride(MakeObject("path"), true, "path");
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(actual[frame].position, expected[frame].position, 1e-4f)))
        << "frame " << frame;
    EXPECT_GT(std::abs(glm::dot(actual[frame].rotation, expected[frame].rotation)), 1.0f - 1e-5f)
        << "frame " << frame;
  }
  EXPECT_EQ(Timeline("path"), Timeline("legs"));
  EXPECT_EQ(Timeline("path").size(), 3u);  // top, landed, done: the ride ended in the frames
}

// Slow legs of several frames each; quick legs that a single frame crosses several of.
INSTANTIATE_TEST_SUITE_P(Speeds, PathFollowTweenTest, testing::Values(2.0f, 9.0f, 60.0f),
                         [](const testing::TestParamInfo<float>& info) {
                           return "MetresPerSecond" + std::to_string(static_cast<int>(info.param));
                         });

using PathFollowRefusalTest = tween_testing::TweenFixture;

TEST_F(PathFollowRefusalTest, APathWithoutLegsOrTransformIsRefused) {
  engine::Log::Capture log;
  EXPECT_FALSE(DOFollowPath(object, {}).IsActive());
  EXPECT_FALSE(DOFollowPath(nullptr, SlideLegs(2.0f)).IsActive());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Tween]", "path to follow"));
}

}  // namespace

/*
 * Drives tweens with a clock moved by hand and checks the values they write to transforms, rects,
 * colours and alpha. A test creates a tween, runs one frame with no time passed, then moves the
 * clock on by milliseconds and reads the result after the next frame. The cases cover the loop
 * types, an eased curve, the finish callbacks, reuse of a tween and its removal at the end.
 */
#include "puzzle/utilities/tween.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/loop_fixture.h"

namespace {

using Lexigrid::Tween;

// A wall clock the test moves by hand, in steps of whole eighths of a second so every time
// is exact.
class HandClock final : public engine::WallClock {
 public:
  double seconds = 1700000000.0;
  double UnixSeconds() const override { return seconds; }
  double UtcOffsetSeconds(double) const override { return 0.0; }
};

class TweenTest : public testing_support::LoopFixture {
 protected:
  // The clock is a member, so it exists before this body runs; the destructor body unsets it
  // before the member is destroyed, and no pointer to it is left behind.
  TweenTest() { engine::WallClock::Set(&clock); }
  ~TweenTest() override { engine::WallClock::Set(nullptr); }
  // Moves the wall clock on by `ms` and runs one frame.
  void After(double ms) {
    clock.seconds += ms / 1000.0;
    loop.Step(kFrame);
  }

  HandClock clock;
};

TEST_F(TweenTest, FollowsTheWallClockNotTheFrameTime) {
  auto* object = engine::GameObject::Create("star");
  Tween* tween = Tween::PositionX(object, 0.0f, 10.0f, 1000.0f);
  tween->useLocal = true;
  After(0.0);
  After(250.0);
  // 250 of 1000 ms is a quarter of the way from 0 to 10.
  EXPECT_NEAR(object->transform()->localPosition().x, 2.5f, 1e-4f);
  loop.Step(10.0f);  // frame time alone moves nothing
  EXPECT_NEAR(object->transform()->localPosition().x, 2.5f, 1e-4f);
}

TEST_F(TweenTest, NoneEndsAtTheEndValueAndRemovesItself) {
  auto* object = engine::GameObject::Create("star");
  int finished = 0;
  Tween::ScaleY(object, 1.0f, 2.0f, 100.0f)->SetFinishCallback([&](engine::GameObject*) {
    ++finished;
  });
  After(0.0);
  // Five times the duration has passed, yet the value must stop at 2 and not run on.
  After(500.0);
  EXPECT_FLOAT_EQ(object->transform()->localScale().y, 2.0f);
  EXPECT_EQ(finished, 1);
  // The removal is looked for one frame after the finish.
  After(0.0);
  EXPECT_TRUE(object->GetComponents<Tween>().empty());
}

TEST_F(TweenTest, ReverseSwingsAndTellsEveryCycle) {
  auto* rect = engine::ui::RectTransform::Create("panel");
  int finished = 0;
  Tween* tween = Tween::RectWidth(rect->gameObject(), 100.0f, 200.0f, 250.0f);
  tween->loopType = Tween::LoopType::Reverse;
  tween->OnTweenFinished = [&](engine::GameObject*) { ++finished; };
  After(0.0);
  std::vector<float> ends;
  // One step is one whole cycle, so the width lands on alternate ends and the callback counts 3.
  for (int i = 0; i < 3; ++i) {
    After(250.0);
    ends.push_back(rect->sizeDelta().x);
  }
  EXPECT_EQ(ends, (std::vector<float>{200.0f, 100.0f, 200.0f}));
  EXPECT_EQ(finished, 3);
  After(125.0);
  // The fourth cycle heads back from 200 to 100; half of its 250 ms gives 150.
  EXPECT_NEAR(rect->sizeDelta().x, 150.0f, 1e-3f);
}

TEST_F(TweenTest, ResetStartsAgainFromTheStartValue) {
  auto* object = engine::GameObject::Create("group");
  auto* group = object->AddComponent<engine::ui::CanvasGroup>();
  Tween* tween = Tween::CanvasGroupAlpha(object, 0.0f, 1.0f, 250.0f);
  tween->loopType = Tween::LoopType::Reset;
  tween->style = Tween::TweenStyle::EaseIn;
  After(0.0);
  After(125.0);
  // Half the time gives 0.5 cubed, 0.125, on the ease-in curve.
  EXPECT_NEAR(group->alpha(), 0.125f, 1e-4f);
  After(125.0);
  // The end of a cycle still shows the end value; the frame after it is measured from the start
  // again.
  EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
  After(125.0);
  EXPECT_NEAR(group->alpha(), 0.125f, 1e-4f);
}

TEST_F(TweenTest, ACreatorReusesTheTweenOfItsType) {
  auto* object = engine::GameObject::Create("star");
  Tween* first = Tween::RotateZ(object, 0.0f, 90.0f, 100.0f);
  Tween* second = Tween::RotateZ(object, 0.0f, 45.0f, 100.0f);
  // The second call returns the same component but with its own values, which is why the angle
  // ends at 45 and not 90. A tween of another type is a separate component.
  EXPECT_EQ(first, second);
  EXPECT_NE(Tween::ScaleX(object, 1.0f, 2.0f, 100.0f), first);
  After(0.0);
  After(100.0);
  EXPECT_NEAR(object->transform()->eulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(TweenTest, ColoursOfAGraphic) {
  auto* rect = engine::ui::RectTransform::Create("badge");
  auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
  Tween::Colour(rect->gameObject(), {1, 0, 0, 1}, {0, 0, 1, 1}, 100.0f);
  After(0.0);
  After(50.0);
  // Halfway from red to blue, both channels stand at 0.5.
  EXPECT_NEAR(image->color().r, 0.5f, 1e-4f);
  EXPECT_NEAR(image->color().b, 0.5f, 1e-4f);
}

TEST_F(TweenTest, RotatingAroundAPointCarriesThePositionAlong) {
  auto* object = engine::GameObject::Create("moon");
  object->transform()->SetPosition({2.0f, 0.0f, 0.0f});
  Tween::RotateAround(object, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 90.0f, 100.0f);
  After(0.0);
  After(100.0);
  const glm::vec3 p = object->transform()->position();
  // The object starts one unit to the right of the point (1, 0, 0); a quarter turn about z puts it
  // one unit above, at (1, 1).
  EXPECT_NEAR(p.x, 1.0f, 1e-4f);
  EXPECT_NEAR(p.y, 1.0f, 1e-4f);
}

TEST_F(TweenTest, ARotationPointWithoutARotationRemovesItself) {
  auto* object = engine::GameObject::Create("moon");
  // Create is called directly with this type, so no rotation goes with it.
  Tween::Create(object, Tween::TweenType::RotationPoint, 0.0f, 0.0f, 100.0f);
  After(0.0);
  After(0.0);
  EXPECT_TRUE(object->GetComponents<Tween>().empty());
}

}  // namespace

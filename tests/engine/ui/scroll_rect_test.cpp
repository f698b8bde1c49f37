#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::ScrollRect;

// A vertical list: a 400 × 400 viewport in the middle of the screen (y 760 to 1160) and
// content 2000 tall pinned to its top, so the content's y runs from 0 (top) to 1600.
class ScrollRectTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    viewport = Element("viewport", canvasRect, {400, 400});
    Add<engine::ui::RectMask2D>(viewport);
    Add<engine::ui::Image>(viewport);
    scroll = Add<ScrollRect>(viewport);
    content = RectTransform::Create("content", viewport);
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
    scroll->content = content;
    scroll->horizontal = false;
  }

  float y() const { return content->anchoredPosition().y; }

  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger) {
  scroll->inertia = false;
  input().InjectSwipe({540, 900}, {540, 1150}, 5);
  StepFrames(8);
  // The drag begins once past the threshold, at the first move (950), and follows from there.
  EXPECT_NEAR(y(), 200.0f, 0.5f);
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, ClampedMovementStopsAtBothEnds) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->inertia = false;
  input().InjectSwipe({540, 1100}, {540, 800}, 5);  // pulling down past the top
  StepFrames(8);
  EXPECT_FLOAT_EQ(y(), 0.0f);
  content->SetAnchoredPosition({0, 1500});
  input().InjectSwipe({540, 800}, {540, 1150}, 5);  // pushing up past the bottom
  StepFrames(8);
  EXPECT_FLOAT_EQ(y(), 1600.0f);
}

TEST_F(ScrollRectTest, ElasticEndsGiveWayLessThanTheFingerAndSpringBack) {
  scroll->inertia = false;
  input().InjectPointerDown({540, 1100});
  input().InjectPointerMove({540, 1050});
  input().InjectPointerMove({540, 900});
  StepFrames(3);
  float pulled = y();
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -200.0f);  // the finger went 200 past the end
  input().InjectPointerUp({540, 900});
  StepFrames(1);
  std::vector<float> path;
  for (int i = 0; i < 30; ++i) {
    StepFrames(1);
    path.push_back(y());
  }
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_GE(path[i], path[i - 1]);  // straight back, no overshoot
    EXPECT_LE(path[i], 0.0f);
  }
  EXPECT_NEAR(path.back(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndDecays) {
  input().InjectSwipe({540, 800}, {540, 1000}, 4);  // 50 per frame upwards
  StepFrames(6);
  ASSERT_GT(scroll->velocity().y, 0.0f);
  std::vector<float> speeds;
  float released = y();
  for (int i = 0; i < 200 && scroll->velocity().y != 0.0f; ++i) {
    speeds.push_back(scroll->velocity().y);
    StepFrames(1);
  }
  EXPECT_GT(y(), released + 50.0f);
  for (size_t i = 1; i < speeds.size(); ++i) {
    EXPECT_LT(speeds[i], speeds[i - 1]);
  }
  // A second of coasting keeps decelerationRate of the speed.
  int perSecond = 30;
  ASSERT_GT(speeds.size(), static_cast<size_t>(perSecond));
  EXPECT_NEAR(speeds[perSecond] / speeds[0], scroll->decelerationRate, 0.01f);
  EXPECT_EQ(scroll->velocity().y, 0.0f);  // it comes to rest
}

TEST_F(ScrollRectTest, ANewPressStopsTheCoasting) {
  input().InjectSwipe({540, 800}, {540, 1000}, 4);
  StepFrames(6);
  ASSERT_NE(scroll->velocity().y, 0.0f);
  input().InjectPointerDown({540, 900});
  StepFrames(1);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(y(), 1600.0f, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(y(), 1200.0f, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ValueChangesAreReportedOncePerFrame) {
  std::vector<glm::vec2> reports;
  scroll->onValueChanged.AddListener([&](glm::vec2 p) { reports.push_back(p); });
  StepFrames(2);
  EXPECT_TRUE(reports.empty());
  content->SetAnchoredPosition({0, 800});
  content->SetAnchoredPosition({0, 400});
  StepFrames(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0].y, 0.75f, 1e-4f);
  content->SetSizeDelta({0, 1200});  // the content shrinks: the position means another thing
  StepFrames(1);
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ScrollRectTest, ShortContentDoesNotScroll) {
  content->SetSizeDelta({0, 100});
  scroll->inertia = false;
  input().InjectSwipe({540, 900}, {540, 1100}, 4);
  StepFrames(40);
  EXPECT_NEAR(y(), 0.0f, 0.5f);
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, TheWheelScrollsByItsSensitivity) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  input().InjectScroll({540, 960}, {0, -2});  // two notches towards the user: down the list
  StepFrames(2);
  EXPECT_FLOAT_EQ(y(), 2 * scroll->scrollSensitivity);
}

TEST_F(ScrollRectTest, ADisabledScrollViewIgnoresDrags) {
  scroll->SetEnabled(false);
  input().InjectSwipe({540, 900}, {540, 1100}, 4);
  StepFrames(8);
  EXPECT_FLOAT_EQ(y(), 0.0f);
}

}  // namespace

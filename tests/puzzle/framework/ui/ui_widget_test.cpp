/*
 * Checks the shake, pulse and twist effects of a UI widget and the lazy access to its rectangle
 * and canvas group. Each effect is started once and then sampled after every step of simulated
 * time, and the sampled series is compared with the expected one. The steps are chosen to end
 * where a swing ends, so the series holds the extremes and the final rest value.
 */
#include "puzzle/framework/ui/ui_widget.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"
#include "puzzle/framework/ui/ui_animation.h"
#include "puzzle/framework/ui/ui_animation_behaviour.h"

namespace {

class UIWidgetTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    rect = Element("widget", canvasRect, {100.0f, 100.0f});
    widget = Add<quillon::UIWidget>(rect);
  }
  // Records a value every `dt` for `frames` frames.
  template <class F>
  std::vector<float> Trace(int frames, float dt, F value) {
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
      // The step comes first, so the first recorded value is the state after dt rather than the
      // starting state.
      loop.Step(dt);
      seen.push_back(value());
    }
    return seen;
  }
  static void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A length mismatch leaves this helper here, before the loop could index past the shorter
    // list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
      EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "at " << i;
    }
  }

  ui_testing::RectTransform* rect = nullptr;
  quillon::UIWidget* widget = nullptr;
};

TEST_F(UIWidgetTest, RectangleAndCanvasGroupAccess) {
  EXPECT_EQ(widget->RectT(), rect);
  EXPECT_EQ(rect->gameObject()->GetComponent<engine::ui::CanvasGroup>(), nullptr);
  // The first call adds the missing group; the second must return that same one instead of adding
  // another.
  engine::ui::CanvasGroup* group = widget->CG();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(widget->CG(), group);
}

TEST_F(UIWidgetTest, ShakeSwingsLeftAndRightThenComesBack) {
  widget->Shake(0.0f, 3, 10.0f, 0.1f);
  // Each swing takes its whole step; the last step returns to the origin.
  ExpectNear(Trace(4, 0.1f, [&] { return rect->anchoredPosition().x; }),
             {-10.0f, 10.0f, -10.0f, 0.0f});
}

TEST_F(UIWidgetTest, PulseScalesUpAndBack) {
  widget->Pulse(1.0f, 2, 1.5f, 0.2f);
  // A pulse takes 0.2 s, up in the first half and down in the second, so samples every 0.1 s
  // alternate between 1.5 and 1.
  ExpectNear(Trace(4, 0.1f, [&] { return rect->localScale().x; }), {1.5f, 1.0f, 1.5f, 1.0f});
  EXPECT_NEAR(rect->localScale().y, 1.0f, 1e-4f);
}

TEST_F(UIWidgetTest, TwistSwingsAroundZeroAndSettles) {
  widget->Twist(2, 8.0f, 0.1f);
  auto angle = [&] {
    float z = rect->localEulerAngles().z;
    // Angles read back as positive degrees, so a turn of -8 may appear as 352; subtracting 360
    // restores the sign.
    return z > 180.0f ? z - 360.0f : z;
  };
  ExpectNear(Trace(4, 0.1f, angle), {-8.0f, 8.0f, -8.0f, 0.0f});
}

TEST_F(UIWidgetTest, ANewEffectReplacesTheRunningOneOfItsKind) {
  widget->Shake(0.0f, 10, 10.0f, 0.1f);
  loop.Step(0.1f);
  widget->Shake(0.0f, 1, 4.0f, 0.1f);
  // The first shake had moved the widget to -10. The new one swings to -4 and returns to 0, not to
  // -10, and the last sample shows that none of the earlier ten swings is left.
  ExpectNear(Trace(3, 0.1f, [&] { return rect->anchoredPosition().x; }), {-4.0f, 0.0f, 0.0f});
}

TEST_F(UIWidgetTest, TheBehaviourDoesNotShake) {
  auto* other = Element("other", canvasRect, {10.0f, 10.0f});
  auto* behaviour = Add<quillon::UIAnimationBehaviour>(other);
  behaviour->Shake(0.0f, 3, 10.0f, 0.1f);
  loop.Step(0.1f);
  EXPECT_EQ(other->anchoredPosition().x, 0.0f);
  // Shake on the plain behaviour must not even create an animation, so an unchanged position alone
  // would not be enough.
  EXPECT_TRUE(other->gameObject()->GetComponents<quillon::UIAnimation>().empty());
}

}  // namespace

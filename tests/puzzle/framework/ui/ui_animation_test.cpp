/*
 * Exercises property animations on UI elements under a simulated loop. A test obtains an animation
 * from a creator function or by adding the component, sets its options, calls Play, and then steps
 * frames of a chosen length before reading the property back from the rectangle, graphic or canvas
 * group. Nothing waits for real time, so expected values come straight from the elapsed fraction
 * of the duration and the ease. Several tests step one more frame after the end, because removal
 * of finished components is also part of what is checked.
 */
#include "puzzle/framework/ui/ui_animation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "puzzle/ui/ui_animation.h"

namespace {

using quillon::UIAnimation;
using Type = UIAnimation::Type;

// Gives each test a panel 200 wide and 100 high, anchored at (10, 20). Expected values below
// depend on these numbers wherever an animation starts from the current state or must leave a
// property alone.
class UIAnimationTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    panel = Element("panel", canvasRect, {200.0f, 100.0f}, {10.0f, 20.0f});
  }
  // Steps one frame of exactly `dt` seconds.
  void Frame(float dt) { loop.Step(dt); }
  engine::GameObject* element() { return panel->gameObject(); }
  // Also counts a component whose removal is still pending, so callers step past the end of the
  // frame before they expect zero.
  size_t AnimationsOn(engine::GameObject* object) {
    return object->GetComponents<UIAnimation>().size();
  }

  ui_testing::RectTransform* panel = nullptr;
};

// Runs one animation per type and checks that the chosen property is halfway while the other
// rectangle properties keep their starting values.
TEST_F(UIAnimationTest, EveryTypeMovesItsOneProperty) {
  struct Case {
    Type type;
    float from, to;
  };
  for (const Case& c :
       {Case{Type::PositionX, 0, 100}, Case{Type::PositionY, 0, 100}, Case{Type::ScaleX, 1, 3},
        Case{Type::ScaleY, 1, 3}, Case{Type::RotationZ, 0, 40}, Case{Type::Width, 100, 300},
        Case{Type::Height, 100, 300}, Case{Type::Alpha, 1, 0}}) {
    // A failed expectation inside the loop would otherwise not say which type was being animated.
    SCOPED_TRACE(static_cast<int>(c.type));
    // A fresh element for each case keeps the values left by the previous animation out of the
    // "untouched" checks. Its size (50, 60) and position (5, 6) are four different numbers, so
    // mixed-up axes would show.
    auto* rect = Element("e", canvasRect, {50.0f, 60.0f}, {5.0f, 6.0f});
    UIAnimation* animation =
        UIAnimation::CreateAnimation(c.type, rect->gameObject(), false, c.from, c.to, 1.0f);
    animation->Play();
    Frame(0.5f);
    const float mid = (c.from + c.to) / 2.0f;
    const glm::vec2 position = rect->anchoredPosition();
    const glm::vec2 size = rect->sizeDelta();
    const glm::vec3 scale = rect->localScale();
    // Compares with the midpoint when t is the animated type and with the starting value
    // otherwise. For Width, 100 to 300 gives 200 at half time, while Height must still read 60.
    auto expect = [&](Type t, float actual, float untouched) {
      EXPECT_NEAR(actual, c.type == t ? mid : untouched, 1e-3f);
    };
    expect(Type::PositionX, position.x, 5.0f);
    expect(Type::PositionY, position.y, 6.0f);
    expect(Type::ScaleX, scale.x, 1.0f);
    expect(Type::ScaleY, scale.y, 1.0f);
    expect(Type::Width, size.x, 50.0f);
    expect(Type::Height, size.y, 60.0f);
    // Rotation is checked apart from the rest because its tolerance is wider, 0.01 instead of
    // 0.001.
    EXPECT_NEAR(rect->localEulerAngles().z, c.type == Type::RotationZ ? mid : 0.0f, 1e-2f);
    // Alpha is read only in its own case: the element is created without a CanvasGroup and gets
    // one when an alpha animation plays.
    if (c.type == Type::Alpha) {
      EXPECT_NEAR(rect->gameObject()->GetComponent<engine::ui::CanvasGroup>()->alpha(), mid, 1e-3f);
    }
  }
}

TEST_F(UIAnimationTest, ColourChannelsMoveTogether) {
  auto* image = Add<engine::ui::Image>(panel);
  UIAnimation* animation = UIAnimation::Color(element(), {1, 0, 0, 1}, {0, 0, 1, 0}, 1.0f);
  animation->Play();
  // A quarter of the way from red to transparent blue: red is 1 - 0.25 = 0.75, blue is 0.25 and
  // alpha is 0.75, all from one animation.
  Frame(0.25f);
  const glm::vec4 color = image->color();
  EXPECT_NEAR(color.r, 0.75f, 1e-4f);
  EXPECT_NEAR(color.b, 0.25f, 1e-4f);
  EXPECT_NEAR(color.a, 0.75f, 1e-4f);
}

TEST_F(UIAnimationTest, EaseValuesAtHalfTime) {
  struct Case {
    UIAnimation::Style style;
    float expected;
  };
  // The eases are cubic: at half time EaseIn gives 0.5³ = 0.125 and EaseOut gives 1 - 0.5³ =
  // 0.875. Moving from 0 to 1 over one second makes the position equal to the eased value.
  for (const Case& c :
       {Case{UIAnimation::Style::Linear, 0.5f}, Case{UIAnimation::Style::EaseIn, 0.125f},
        Case{UIAnimation::Style::EaseOut, 0.875f}}) {
    UIAnimation* animation = UIAnimation::PositionX(element(), 0.0f, 1.0f, 1.0f);
    animation->style = c.style;
    animation->Play();
    Frame(0.5f);
    EXPECT_NEAR(panel->anchoredPosition().x, c.expected, 1e-5f);
    // The next turn must begin without this animation, since a creator would hand the same one
    // back. The zero-length frame lets the removal complete without advancing time.
    UIAnimation::DestroyAllAnimations(element());
    Frame(0.0f);
  }
}

TEST_F(UIAnimationTest, ACustomCurveMayOvershoot) {
  UIAnimation* animation = UIAnimation::PositionX(element(), 0.0f, 100.0f, 1.0f);
  animation->style = UIAnimation::Style::Custom;
  // The middle key lies above 1, so half time gives 0 + 100 × 1.5 = 150. A clamp on the eased
  // value would cut this to 100.
  animation->animationCurve = std::make_shared<engine::tween::EaseCurve>(
      std::vector<engine::tween::Keyframe>{{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, 1.0f}});
  animation->Play();
  Frame(0.5f);
  EXPECT_NEAR(panel->anchoredPosition().x, 150.0f, 1e-3f);
}

TEST_F(UIAnimationTest, DurationZeroAppliesTheEndOnTheFirstFrameAndFinishes) {
  int finished = 0;
  UIAnimation* animation = UIAnimation::PositionY(element(), 0.0f, 75.0f, 0.0f);
  animation->OnAnimationFinished = [&](engine::GameObject* e) {
    EXPECT_EQ(e, element());
    ++finished;
  };
  animation->Play();
  // Play itself writes nothing here: the panel is still at its original 20, neither at the start
  // value 0 nor at the end value 75.
  EXPECT_NEAR(panel->anchoredPosition().y, 20.0f, 1e-5f);
  // The reference reads as null once the component is destroyed, so the test can detect the
  // removal without touching the raw pointer.
  const engine::Ref<UIAnimation> watched(animation);
  Frame(kFrame);
  EXPECT_NEAR(panel->anchoredPosition().y, 75.0f, 1e-5f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(watched.get(), nullptr) << "destroyed at the end of the frame it finished in";
  Frame(kFrame);
  EXPECT_EQ(AnimationsOn(element()), 0u);
}

TEST_F(UIAnimationTest, ACreatorReusesARunningAnimationAndRestartsFromTheValueReached) {
  // This overload takes only a target and a duration, so the start is the panel's current x of 10.
  UIAnimation* first = UIAnimation::PositionX(element(), 110.0f, 1.0f);
  first->style = UIAnimation::Style::EaseIn;
  first->Play();
  Frame(0.5f);  // 10 + 100 × 0.125
  EXPECT_NEAR(panel->anchoredPosition().x, 22.5f, 1e-4f);
  // The element already has a live PositionX animation, so the creator returns that one with a new
  // target and duration. Options the creator does not take, such as the style, stay as they were.
  UIAnimation* second = UIAnimation::PositionX(element(), 0.0f, 2.0f);
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->style, UIAnimation::Style::EaseIn);  // kept
  // Play takes the start value afresh from the panel, which now stands at 22.5, and sets the
  // elapsed time back to zero.
  second->Play();
  EXPECT_FLOAT_EQ(second->elapsedTime, 0.0f);
  EXPECT_FLOAT_EQ(second->fromValue, 22.5f);
  // One second is half of the new two-second run, so EaseIn has covered 0.125 of the way from 22.5
  // to 0, which leaves 19.6875.
  Frame(1.0f);
  EXPECT_NEAR(panel->anchoredPosition().x, 22.5f - 22.5f * 0.125f, 1e-4f);
  EXPECT_EQ(AnimationsOn(element()), 1u);
}

TEST_F(UIAnimationTest, AnAnimationBeingRemovedIsNeverReused) {
  // Zero duration makes the animation finish, and its callback run, in the first frame.
  UIAnimation* first = UIAnimation::PositionX(element(), 5.0f, 0.0f);
  UIAnimation* next = nullptr;
  // The finished callback runs while the removed animation is still on the object.
  first->OnAnimationFinished = [&](engine::GameObject* e) {
    // The finished animation is still attached but already marked as destroyed, so the lookup has
    // to add a new component. That is why two are counted on the next line; reusing the old one
    // would leave the caller with a component about to vanish.
    next = UIAnimation::GetUIAnimation(e, Type::PositionX);
    EXPECT_EQ(e->GetComponents<UIAnimation>().size(), 2u);
  };
  first->Play();
  const engine::Ref<UIAnimation> watched(first);
  Frame(kFrame);
  EXPECT_EQ(watched.get(), nullptr);
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, first);
  EXPECT_FALSE(next->isDestroyed);
}

TEST_F(UIAnimationTest, AnAddedCanvasGroupGoesWithTheAnimation) {
  UIAnimation* fade = UIAnimation::Alpha(element(), 0.0f, 0.5f);
  // The panel has no CanvasGroup, so Play adds one and records this in canvasGroupAdded. The flag
  // is what tells a borrowed group from one that has to be removed at the end.
  fade->Play();
  auto* added = element()->GetComponent<engine::ui::CanvasGroup>();
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(fade->canvasGroupAdded);
  EXPECT_FALSE(added->blocksRaycasts());
  Frame(0.5f);
  // The fade finishes in the previous frame; this one gives the removal of the animation and its
  // group time to take effect.
  Frame(kFrame);
  EXPECT_EQ(element()->GetComponent<engine::ui::CanvasGroup>(), nullptr);

  auto* own = ui_testing::RectTransform::Create("own", canvasRect);
  // Here the group existed before the animation, so it must survive it and keep the final alpha of
  // 0.
  auto* group = own->gameObject()->AddComponent<engine::ui::CanvasGroup>();
  UIAnimation::Alpha(own->gameObject(), 0.0f, 0.5f)->Play();
  Frame(0.5f);
  Frame(kFrame);
  EXPECT_EQ(own->gameObject()->GetComponent<engine::ui::CanvasGroup>(), group);
  EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(UIAnimationTest, ReverseSwingsForeverWithoutFinishing) {
  int finished = 0;
  UIAnimation* swing = UIAnimation::PositionX(element(), 0.0f, 1.0f, 1.0f);
  // Each finished run swaps direction instead of ending the animation, so no callback is due and
  // the component stays on the element.
  swing->loopType = UIAnimation::LoopType::Reverse;
  swing->OnAnimationFinished = [&](engine::GameObject*) { ++finished; };
  swing->Play();
  std::vector<float> ends;
  for (int run = 0; run < 5; ++run) {
    // A frame as long as the duration lands exactly on an end, which allows the exact comparison
    // below: 1, 0, 1, 0, 1.
    Frame(1.0f);
    ends.push_back(panel->anchoredPosition().x);
  }
  EXPECT_EQ(ends, (std::vector<float>{1.0f, 0.0f, 1.0f, 0.0f, 1.0f}));
  // The fifth run ended at 1, so half a run on the way back gives 0.5.
  Frame(0.5f);
  EXPECT_NEAR(panel->anchoredPosition().x, 0.5f, 1e-5f);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(swing->IsPlaying());
  EXPECT_EQ(AnimationsOn(element()), 1u);
}

TEST_F(UIAnimationTest, RepeatFromTheCurrentValueKeepsGoing) {
  UIAnimation* drift = UIAnimation::PositionX(element(), 0.0f, 1.0f);
  // Play now begins at the explicit fromValue instead of the panel's x of 10. Both ends are 0, so
  // the position cannot show the restart, and IsPlaying is what proves that the loop goes on after
  // a full run.
  drift->useCurrentFrom = false;
  drift->fromValue = 0.0f;
  drift->loopType = UIAnimation::LoopType::Repeat;
  drift->Play();
  Frame(1.0f);
  EXPECT_NEAR(panel->anchoredPosition().x, 0.0f, 1e-5f);
  EXPECT_TRUE(drift->IsPlaying());
}

TEST_F(UIAnimationTest, AHeightFromTheCurrentValueStartsAtTheElementsHeight) {
  UIAnimation* grow = UIAnimation::Height(element(), 300.0f, 1.0f);
  grow->Play();
  // The panel's height is 100, so half time gives (100 + 300) / 2 = 200. The width checked below
  // is also 200, but only because that is its untouched starting size.
  EXPECT_FLOAT_EQ(grow->fromValue, 100.0f);
  Frame(0.5f);
  EXPECT_NEAR(panel->sizeDelta().y, 200.0f, 1e-4f);
  EXPECT_NEAR(panel->sizeDelta().x, 200.0f, 1e-4f);
}

TEST_F(UIAnimationTest, DelayAndFirstFrame) {
  UIAnimation* move = UIAnimation::PositionX(element(), 50.0f, 100.0f, 1.0f);
  move->startDelay = 0.5f;
  // Makes Play put the panel at its start value at once. Without it the panel would wait out the
  // delay at x = 10.
  move->startOnFirstFrame = true;
  move->Play();
  EXPECT_NEAR(panel->anchoredPosition().x, 50.0f, 1e-5f);
  // An animation still in its delay does not count as playing.
  EXPECT_FALSE(move->IsPlaying());
  Frame(0.25f);
  // The two quarter-second frames use up the delay exactly, so the next half second is half of the
  // run: 50 + 50 × 0.5 = 75.
  Frame(0.25f);
  EXPECT_NEAR(panel->anchoredPosition().x, 50.0f, 1e-5f);
  Frame(0.5f);
  EXPECT_TRUE(move->IsPlaying());
  EXPECT_NEAR(panel->anchoredPosition().x, 75.0f, 1e-3f);
}

TEST_F(UIAnimationTest, StopHaltsWhereItIsWithoutACallback) {
  bool finished = false;
  UIAnimation* move = UIAnimation::PositionX(element(), 0.0f, 100.0f, 1.0f);
  move->OnAnimationFinished = [&](engine::GameObject*) { finished = true; };
  move->Play();
  Frame(0.5f);
  move->Stop();
  // This frame is long enough to have finished the run, so a position of 50 shows that Stop
  // neither jumped to the end nor let time go on.
  Frame(1.0f);
  EXPECT_NEAR(panel->anchoredPosition().x, 50.0f, 1e-4f);
  EXPECT_FALSE(finished);
}

TEST_F(UIAnimationTest, AMissingTargetIsLoggedAndNothingStarts) {
  // A bare object with neither a RectTransform nor a Graphic, so each type below lacks the
  // component it needs.
  auto* plain = engine::GameObject::Create("plain");
  struct Case {
    Type type;
    std::string note;
  };
  for (const Case& c : {Case{Type::PositionX, "no RectTransform"},
                        Case{Type::Height, "no RectTransform"}, Case{Type::Color, "no Graphic"}}) {
    // A new capture for each case keeps a message logged by an earlier one from satisfying the
    // checks.
    engine::Log::Capture log;
    UIAnimation* animation = UIAnimation::CreateUIAnimation(plain, c.type, 1.0f, true);
    animation->Play();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[UIAnimation]", "Cannot play "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[UIAnimation]", c.note));
  }
}

TEST_F(UIAnimationTest, AnimationsById) {
  for (const char* id : {"in", "out", "in"}) {
    // Adding the components directly allows three of the same type on one object, where a creator
    // would return the existing one.
    UIAnimation* animation = element()->AddComponent<UIAnimation>();
    animation->id = id;
    animation->type = Type::ScaleX;
    animation->fromValue = 1.0f;
    animation->toValue = 2.0f;
    animation->duration = 1.0f;
  }
  EXPECT_EQ(UIAnimation::GetAnimationsById(element(), "in").size(), 2u);
  UIAnimation::PlayAllById(element(), "in");
  // The indexes follow the order of adding: 0 and 2 have the id "in", and 1 has "out".
  const auto all = element()->GetComponents<UIAnimation>();
  EXPECT_TRUE(all[0]->IsPlaying());
  EXPECT_FALSE(all[1]->IsPlaying());
  EXPECT_TRUE(all[2]->IsPlaying());
  UIAnimation::StopAllById(element(), "in");
  EXPECT_FALSE(all[0]->IsPlaying());
  // Lookup by type returns the first match, even though it has been stopped, and returns null
  // instead of adding one when the type is absent.
  EXPECT_EQ(UIAnimation::GetAnimation(element(), Type::ScaleX), all[0]);
  EXPECT_EQ(UIAnimation::GetAnimation(element(), Type::Alpha), nullptr);
}

TEST_F(UIAnimationTest, PlayOnStartPlaysWhenTheElementStarts) {
  UIAnimation* animation = element()->AddComponent<UIAnimation>();
  animation->type = Type::PositionX;
  animation->toValue = 30.0f;
  animation->duration = 0.5f;
  // Nothing calls Play here; the element's start in the first frame does it.
  animation->playOnStart = true;
  Frame(0.25f);
  EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(UIAnimationTest, SwapTextChangesTheTextAtHalfTimeWhenFullyTransparent) {
  auto* label = Add<engine::ui::Text>(panel);
  label->SetText("old");
  label->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  // The one-second swap is a half-second fade out followed by a half-second fade in, with the text
  // replaced between them.
  UIAnimation::SwapText(label, "new", 1.0f);
  Frame(0.25f);
  EXPECT_EQ(label->text(), "old");
  // At 0.25 s the fade out is at its own half time, where EaseOut has covered 0.875 of the way
  // from 1 to 0.
  EXPECT_NEAR(label->color().a, 1.0f - 0.875f, 1e-4f);
  Frame(0.25f);
  EXPECT_EQ(label->text(), "new");
  EXPECT_NEAR(label->color().a, 0.0f, 1e-5f);
  // Only alpha may change; the colour channels keep the label's own values.
  EXPECT_NEAR(label->color().g, 0.4f, 1e-5f);
  Frame(0.5f);
  EXPECT_NEAR(label->color().a, 1.0f, 1e-5f);
  Frame(kFrame);
  EXPECT_EQ(AnimationsOn(label->gameObject()), 0u);
}

TEST_F(UIAnimationTest, ThePuzzlesNameIsTheSameClass) {
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((std::is_same_v<Lexigrid::UIAnimation, quillon::UIAnimation>));
}

}  // namespace

/*
 * Tests an on/off slider through pointer input and direct calls. Pointer positions are on the
 * screen while handle positions are measured from the track's centre, so a screen x becomes a
 * handle x by taking away 540. A release or tap picks the side it lands on, the change is reported
 * through OnValueChanged into a list, and the handle then animates to its end while colour and
 * label alpha follow. Tests step past the animation before checking the final look.
 */
#include "puzzle/framework/ui/toggle_slider.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "puzzle/framework/ui/toggle_slider_handle.h"

namespace {

// A 200-unit track at the screen's centre (540, 960) with an 80-unit handle; off is the
// left end (handle at x −100), on the right end (+100).
class ToggleSliderTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    input();
    auto* track = Element("music", canvasRect, {200.0f, 80.0f});
    Add<engine::ui::Image>(track);
    handleRect = Element("handle", track, {80.0f, 80.0f});
    handleImage = Add<engine::ui::Image>(handleRect);
    Add<quillon::ToggleSliderHandle>(handleRect);
    onLabel = Add<engine::ui::Text>(Element("on", track, {60.0f, 40.0f}));
    offLabel = Add<engine::ui::Text>(Element("off", track, {60.0f, 40.0f}));
    slider = Add<quillon::ToggleSlider>(track);
    slider->defaultIsOn = false;
    slider->handle = handleRect;
    // The slide area is the whole 200 unit track, so the handle's centre travels from -100 to 100,
    // not less by its own width.
    slider->handleSlideArea = track;
    slider->handleAnimSpeed = 0.2f;
    slider->handleFollowsMouse = true;
    slider->handleColorGraphic = handleImage;
    slider->handleOnColor = {0.0f, 1.0f, 0.0f, 1.0f};
    slider->handleOffColor = {1.0f, 0.0f, 0.0f, 1.0f};
    slider->onText = onLabel;
    slider->offText = offLabel;
    slider->OnValueChanged = [this](bool on) { changes.push_back(on); };
    StepFrames(1);
    // Drops whatever the start-up frame reported, so a test sees just the changes it causes
    // itself.
    changes.clear();
  }
  float HandleX() { return handleRect->anchoredPosition().x; }

  ui_testing::RectTransform* handleRect = nullptr;
  engine::ui::Image* handleImage = nullptr;
  engine::ui::Text* onLabel = nullptr;
  engine::ui::Text* offLabel = nullptr;
  quillon::ToggleSlider* slider = nullptr;
  std::vector<bool> changes;
};

TEST_F(ToggleSliderTest, StartsWithTheDefaultAndItsLook) {
  EXPECT_FALSE(slider->IsOn);
  EXPECT_FLOAT_EQ(HandleX(), -100.0f);
  EXPECT_EQ(handleImage->color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  // The label of the inactive side is hidden through its alpha, so both labels stay in place.
  EXPECT_FLOAT_EQ(onLabel->color().a, 0.0f);
  EXPECT_FLOAT_EQ(offLabel->color().a, 1.0f);
}

TEST_F(ToggleSliderTest, DraggedAndReleasedRightOfCentreSwitchesOnWithAnAnimation) {
  input().InjectPointerDown({500.0f, 960.0f});
  input().InjectPointerMove({560.0f, 960.0f});
  StepFrames(3);
  EXPECT_TRUE(slider->isHandleMoving);
  // 560 - 540 = 20.
  EXPECT_NEAR(HandleX(), 20.0f, 1e-3f);  // the handle follows the pointer
  // Label alpha follows the handle's place on the track: (20 + 100) / 200 = 0.6.
  EXPECT_NEAR(onLabel->color().a, 0.6f, 1e-3f);
  input().InjectPointerUp({600.0f, 960.0f});
  StepFrames(1);
  // Released at 600, which is 60 right of the centre. The value and its report change at once,
  // while the handle still has to travel to 100.
  EXPECT_TRUE(slider->IsOn);
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  EXPECT_TRUE(slider->isHandleAnimating);
  EXPECT_LT(HandleX(), 100.0f);
  StepSeconds(0.3);
  EXPECT_FALSE(slider->isHandleAnimating);
  EXPECT_FLOAT_EQ(HandleX(), 100.0f);
  EXPECT_EQ(handleImage->color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(onLabel->color().a, 1.0f);
  EXPECT_FLOAT_EQ(offLabel->color().a, 0.0f);
}

TEST_F(ToggleSliderTest, ReleasedLeftOfCentreWhileOffDoesNothing) {
  // The release at 520 is 20 left of the centre, the side the slider is already on, so no change
  // may be reported.
  input().InjectDrag({{500.0f, 960.0f}, {520.0f, 960.0f}});
  StepFrames(4);
  EXPECT_FALSE(slider->IsOn);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(slider->isHandleAnimating);
}

TEST_F(ToggleSliderTest, ATapOnEitherHalfSwitchesToThatSide) {
  // With following off, the tap position alone decides: 620 is 80 right of the centre and 470 is
  // 70 left of it.
  slider->handleFollowsMouse = false;
  input().InjectClick({620.0f, 960.0f});
  StepFrames(2);
  EXPECT_TRUE(slider->IsOn);
  // Lets the first animation end before the second tap.
  StepSeconds(0.3);
  input().InjectClick({470.0f, 960.0f});
  StepFrames(2);
  EXPECT_FALSE(slider->IsOn);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(HandleX(), -100.0f);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleSliderTest, SetToggleTellsEvenWithoutAChangeAndMayJump) {
  // The slider is already off, yet the call is reported, so a listener must cope with a repeated
  // value.
  slider->SetToggle(false, false);
  slider->SetToggle(true, false);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  // A false second argument skips the animation and puts the handle at its end without a frame
  // passing; Toggle below does animate.
  EXPECT_FLOAT_EQ(HandleX(), 100.0f);
  slider->Toggle();
  EXPECT_FALSE(slider->IsOn);
  EXPECT_TRUE(slider->isHandleAnimating);
}

}  // namespace

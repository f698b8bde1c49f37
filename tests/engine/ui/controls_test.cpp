/*
 * Drives sliders, toggles and buttons with injected pointer events and checks their values,
 * visuals and notifications. Events are queued first and take effect when frames are stepped, so
 * each test injects, steps and then reads the control. Pointer positions are screen pixels worked
 * out from a layout centred on (540, 960), so moving or resizing a control means recomputing them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace {

using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Slider;
using engine::ui::Toggle;

class ControlsTest : public ui_testing::UiFixture {
 protected:
  // A 400-wide slider across the screen's middle (x 340 to 740), with fill and handle.
  Slider* MakeSlider() {
    RectTransform* rect = Element("slider", canvasRect, {400, 40});
    Add<Image>(rect);
    Slider* slider = Add<Slider>(rect);
    RectTransform* fill = RectTransform::Create("fill", rect);
    // Stretched over the track, so the slider can size the fill through its anchors alone.
    fill->Stretch();
    Add<Image>(fill);
    RectTransform* handle = RectTransform::Create("handle", rect);
    // Both x anchors are 0 and the y anchors span the track: the handle is 20 wide, as tall as the
    // slider, and moves by its x anchors.
    handle->SetLayout({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
    Add<Image>(handle);
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetValue(0.0f);
    return slider;
  }
};

TEST_F(ControlsTest, SlidersFollowThePointerAndReportValues) {
  Slider* slider = MakeSlider();
  slider->SetRange(0, 10);
  std::vector<float> reports;
  slider->onValueChanged.AddListener([&](float v) { reports.push_back(v); });
  input().InjectPointerDown({440, 960});  // a quarter along the track
  StepFrames(1);
  // (440 - 340) / 400 = 0.25 of the track, which is 2.5 in the range 0 to 10 and 100 units of
  // fill.
  EXPECT_NEAR(slider->value(), 2.5f, 1e-3f);
  EXPECT_NEAR(slider->fillRect->rect().width, 100.0f, 1e-3f);
  EXPECT_NEAR(slider->handleRect->anchorMin().x, 0.25f, 1e-5f);
  input().InjectPointerMove({445, 960});  // under the drag threshold, and still followed
  input().InjectPointerMove({900, 960});  // past the end
  input().InjectPointerUp({900, 960});
  StepFrames(3);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  // One report each for the press at 2.5, the small move to 2.625 and the move past the end,
  // clamped to 10. The release changes nothing and reports nothing.
  EXPECT_EQ(reports.size(), 3u);

  slider->SetWholeNumbers(true);
  // Rounded to 3 because of whole numbers, and the listener is not called.
  slider->SetValueWithoutNotify(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);
  EXPECT_EQ(reports.size(), 3u);
  slider->SetDirection(Slider::Direction::RightToLeft);
  // Right to left, the fill grows from the right edge: 3 of 10 covers 1 - 0.3 = 0.7 up to 1.
  EXPECT_NEAR(slider->fillRect->anchorMin().x, 0.7f, 1e-5f);
  EXPECT_NEAR(slider->fillRect->anchorMax().x, 1.0f, 1e-5f);
}

TEST_F(ControlsTest, GrabbingTheHandleDoesNotJump) {
  Slider* slider = MakeSlider();
  slider->SetValue(0.5f);  // the handle's centre at x 540
  // The handle covers 530 to 550, so this press lands on it, 8 pixels right of its centre. The
  // offset is kept: a 40 pixel move adds 40 / 400 = 0.1. Centring the handle on the pointer would
  // give 0.62.
  input().InjectPointerDown({548, 960});
  input().InjectPointerMove({588, 960});
  StepFrames(2);
  EXPECT_NEAR(slider->value(), 0.6f, 1e-3f);
}

TEST_F(ControlsTest, AFilledImageFillShowsTheValue) {
  Slider* slider = MakeSlider();
  Image* fill = slider->fillRect->GetComponent<Image>();
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  slider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.3f);
  // A filled image shows the value through its fill amount, so the anchors must stay at full size
  // or the value would be applied twice.
  EXPECT_EQ(slider->fillRect->anchorMax(), glm::vec2(1.0f));
}

TEST_F(ControlsTest, TogglesFlipOnClickAndShowTheirCheck) {
  RectTransform* rect = Element("toggle", canvasRect, {80, 80});
  Add<Image>(rect);
  Toggle* toggle = Add<Toggle>(rect);
  RectTransform* check = Element("check", rect, {60, 60});
  toggle->graphic = Add<Image>(check);
  // Without a transition the check's alpha switches outright, so exact 0 and 1 can be compared.
  toggle->toggleTransition = Toggle::ToggleTransition::None;
  std::vector<bool> values;
  toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  input().InjectClick({540, 960});
  StepFrames(3);
  // The toggle starts on, so the first click turns it off.
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(toggle->graphic->tint().a, 0.0f);
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(toggle->graphic->tint().a, 1.0f);
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
  toggle->SetIsOnWithoutNotify(false);
  // The silent setter leaves the list at the two clicks.
  EXPECT_EQ(values.size(), 2u);
}

TEST_F(ControlsTest, CopiedButtonsTintTheirOwnImageAndStartWithoutListeners) {
  RectTransform* rect = Element("button", canvasRect, {100, 100}, {-200, 0});
  Add<Image>(rect);
  Button* original = Add<Button>(rect);
  // Makes the tint change at once, and is set before copying so that the copy has it too.
  original->colors.fadeDuration = 0.0f;
  int clicks = 0;
  original->onClick.AddListener([&] { ++clicks; });
  // Given a component, Instantiate copies its whole object and returns the matching component of
  // the copy.
  Button* copy = engine::Instantiate(*original, canvasRect);
  copy->rectTransform()->SetAnchoredPosition({200, 0});
  EXPECT_EQ(copy->targetGraphic.get(), copy->GetComponent<Image>());
  EXPECT_EQ(copy->onClick.ListenerCount(), 0u);
  // The copy is centred at 540 + 200 = 740 and the original at 340, so only the copy is pressed.
  input().InjectPointerDown({740, 960});
  StepFrames(1);
  EXPECT_EQ(copy->GetComponent<Image>()->tint(), copy->colors.pressedColor);
  EXPECT_EQ(original->GetComponent<Image>()->tint(), original->colors.normalColor);
  input().InjectPointerUp({740, 960});
  StepFrames(1);
  // The release completes a click on the copy, which must not reach the listener added to the
  // original.
  EXPECT_EQ(clicks, 0);
}

}  // namespace

/*
 * Follows the box that shows the letters being selected and its reactions to a wrong, correct or
 * extra word. Each test first shows some letters, then triggers a reaction and steps time in
 * 0.05-second frames, sampling positions and alphas on the way. Shakes and fades act on the
 * container, while a correct or extra word sends out a temporary copy of the text, which the tests
 * find among the container's children.
 */
#include "puzzle/ui/selected_letters.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace {

class SelectedLettersTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ui_testing::RectTransform* root = Element("SelectedLetters", canvasRect, {600.0f, 100.0f});
    ui_testing::RectTransform* container = Element("container", root, {300.0f, 90.0f});
    box = Add<Lexigrid::SelectedLetters>(root);
    box->container = Add<engine::ui::CanvasGroup>(container);
    // Starts invisible, so a test that finds alpha 1 knows that showing letters raised it.
    box->container->SetAlpha(0.0f);
    box->backgroundImage =
        Add<engine::ui::Image>(Element("backgroundImage", container, {300.0f, 90.0f}));
    box->selectedLettersText =
        Add<engine::ui::Text>(Element("selectedLettersText", container, {280.0f, 80.0f}));
    containerRect = container;
  }
  // SetUp gives the container two children, the background and the text; whatever is beyond them
  // is a flying copy.
  size_t TextCopies() const { return containerRect->gameObject()->childCount() - 2; }

  static constexpr glm::vec4 kPack{0.3f, 0.7f, 0.2f, 1.0f};
  Lexigrid::SelectedLetters* box = nullptr;
  ui_testing::RectTransform* containerRect = nullptr;
};

TEST_F(SelectedLettersTest, ShowingLettersBringsTheBoxBackInThePackColour) {
  box->SetSelectedLetters("TE", kPack);
  EXPECT_FLOAT_EQ(box->container->alpha(), 1.0f);
  EXPECT_EQ(box->backgroundImage->color(), kPack);
  EXPECT_EQ(box->selectedLettersText->text(), "TE");
  EXPECT_FLOAT_EQ(box->selectedLettersText->color().a, 1.0f);
}

TEST_F(SelectedLettersTest, AWrongWordShakesLeftRightTwiceThenSettlesAndFades) {
  box->SetSelectedLetters("TAE", kPack);
  box->SetWrong();
  std::vector<float> seen;
  for (int step = 0; step < 5; ++step) {
    StepFrames(1, 0.05f);
    seen.push_back(containerRect->anchoredPosition().x);
  }
  // One move takes one 0.05-second frame, so the samples fall on the ends of the swings.
  const std::vector<float> expected{-10.0f, 10.0f, -10.0f, 10.0f, 0.0f};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(seen[i], expected[i], 1e-3f) << "move " << i;
  }
  // After 0.25 seconds the box must still be mostly visible; the fade finishes within the next
  // 0.4.
  EXPECT_GT(box->container->alpha(), 0.5f);
  StepSeconds(0.4, 0.05f);
  EXPECT_NEAR(box->container->alpha(), 0.0f, 1e-3f);
}

TEST_F(SelectedLettersTest, ANewSelectionStopsAShakeAndAFade) {
  box->SetSelectedLetters("TAE", kPack);
  box->SetWrong();
  // Stops in mid-shake, with the box away from the centre.
  StepFrames(2, 0.05f);
  box->SetSelectedLetters("T", kPack);
  // Long enough for the old shake and fade to have run out, so a leftover of either would show in
  // the checks below.
  StepSeconds(0.6, 0.05f);
  EXPECT_FLOAT_EQ(box->container->alpha(), 1.0f);
  EXPECT_NEAR(containerRect->anchoredPosition().x, 0.0f, 1e-3f) << "the box is back in the middle";
}

TEST_F(SelectedLettersTest, ACorrectWordRisesAsACopyThatGoesAwayAfterItsFlight) {
  box->SetSelectedLetters("TEA", kPack);
  box->SetCorrect();
  EXPECT_EQ(TextCopies(), 1u);
  // The original text turns clear at once, so the word isn't seen twice while the copy rises.
  EXPECT_FLOAT_EQ(box->selectedLettersText->color().a, 0.0f);
  StepFrames(4, 0.05f);
  // Index 2 is the first child after the background and the text.
  auto* copy = engine::ui::RectTransform::Of(containerRect->gameObject()->GetChild(2));
  EXPECT_GT(copy->anchoredPosition().y, 20.0f);
  EXPECT_LT(box->backgroundImage->color().a, 1.0f);
  StepSeconds(0.5, 0.05f);
  EXPECT_EQ(TextCopies(), 0u);
  EXPECT_NEAR(box->backgroundImage->color().a, 0.0f, 1e-3f);
}

TEST_F(SelectedLettersTest, AnExtraWordFliesToItsCounterShrinkingAsItGoes) {
  ui_testing::RectTransform* counter =
      Element("counter", canvasRect, {50.0f, 50.0f}, {-400.0f, 600.0f});
  box->SetSelectedLetters("ATE", kPack);
  box->SetExtraWord(counter);
  StepFrames(3, 0.05f);
  auto* copy = engine::ui::RectTransform::Of(containerRect->gameObject()->GetChild(2));
  // The counter is up and to the left, so x must fall and y must rise.
  EXPECT_LT(copy->anchoredPosition().x, -50.0f);
  EXPECT_GT(copy->anchoredPosition().y, 50.0f);
  EXPECT_LT(copy->localScale().x, 1.0f);
  // Brings the flight to five frames, 0.25 seconds in all.
  StepFrames(2, 0.05f);
  EXPECT_EQ(TextCopies(), 0u) << "the copy reached the counter and went";
}

}  // namespace

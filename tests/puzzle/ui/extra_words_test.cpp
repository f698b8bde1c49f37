/*
 * Checks the extra-words counter's text and its shake. The counter is placed off centre at x = 40,
 * so the shake test can tell a return to the starting place from a return to zero.
 */
#include "puzzle/ui/extra_words.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace {

class ExtraWordsTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    rect = Element("extra_words", canvasRect, {120.0f, 60.0f}, {40.0f, 0.0f});
    counter = Add<Lexigrid::ExtraWords>(rect);
    counter->extraWordsText =
        Add<engine::ui::Text>(Element("extraWordsText", rect, {100.0f, 50.0f}));
  }

  ui_testing::RectTransform* rect = nullptr;
  Lexigrid::ExtraWords* counter = nullptr;
};

TEST_F(ExtraWordsTest, ShowsTheCountInDecimal) {
  counter->SetNumExtraWordsFound(12);
  EXPECT_EQ(counter->extraWordsText->text(), "12");
  counter->SetNumExtraWordsFound(0);
  EXPECT_EQ(counter->extraWordsText->text(), "0");
}

TEST_F(ExtraWordsTest, ShakesRightLeftRightLeftThenReturnsToItsStart) {
  counter->Shake();
  std::vector<float> seen;
  for (int step = 0; step < 6; ++step) {
    loop.Step(Lexigrid::ExtraWords::kShakeStep);
    seen.push_back(rect->anchoredPosition().x);
  }
  // The swing is 10 units either side of the start: 40 + 10 = 50, then 40 - 10 = 30. The fifth
  // step returns to 40 and the sixth shows that it stays there.
  const std::vector<float> expected = {50.0f, 30.0f, 50.0f, 30.0f, 40.0f, 40.0f};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_NEAR(seen[i], expected[i], 1e-3f) << "after step " << i;
  }
}

}  // namespace

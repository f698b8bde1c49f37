/*
 * Steps the engine loop frame by frame and reads the label while Utilities::LerpTextCoins counts
 * it from an old amount to a new one. The fixture creates the label and runs one frame before a
 * test starts a count, and Frames() records the text after each later frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "park/core/utilities.h"
#include "support/loop_fixture.h"

namespace {

class LerpTextCoinsTest : public testing_support::LoopFixture {
 protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::Create("coins");
    object->AddComponent<engine::ui::RectTransform>();
    label = object->AddComponent<engine::ui::Text>();
    label->SetText("1000");
    StepFrames(1);  // the counter reads the frame time of the frame it starts in
  }
  // The label's text after each of the next `frames` frames.
  std::vector<std::string> Frames(int frames) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      StepFrames(1);
      shown.push_back(label->text());
    }
    return shown;
  }
  engine::ui::Text* label = nullptr;
};

TEST_F(LerpTextCoinsTest, CountsThroughAboutAThirdOfTheRiseThenJumps) {
  bool called = false;
  Utilities::LerpTextCoins(label, 1000, 2000, 0.35f, [&] { called = true; });
  // The first frame shows 1000 + 1000/30 = 1033, the tenth 1333 and the eleventh 1367, after which
  // the count jumps to 2000.
  std::vector<std::string> shown = Frames(11);
  // Eleven steps of 1/30 s pass 0.35; each shows old + elapsed x difference.
  EXPECT_EQ(shown[0], "1.03 K");
  EXPECT_EQ(shown[9], "1.33 K");
  EXPECT_EQ(shown[10], "1.37 K");
  EXPECT_FALSE(called);
  EXPECT_EQ(Frames(2), (std::vector<std::string>{"2.00 K", "2.00 K"}));
  EXPECT_TRUE(called);
}

TEST_F(LerpTextCoinsTest, ZeroLerpShowsTheNewValueAfterOneStep) {
  Utilities::LerpTextCoins(label, 1000, 5000, 0.0f);
  EXPECT_EQ(Frames(1), (std::vector<std::string>{"5.00 K"}));
}

// The frame stepped at time scale 0 gives the counter a step of zero. A loop that kept adding it
// would never reach 0.35, so the new value must appear within two frames regardless.
TEST_F(LerpTextCoinsTest, ZeroFrameTimeDoesNotHang) {
  engine::Time::timeScale = 0.0f;
  StepFrames(1);
  Utilities::LerpTextCoins(label, 1000, 5000, 0.35f);
  engine::Time::timeScale = 1.0f;
  EXPECT_EQ(Frames(2).back(), "5.00 K");
}

TEST_F(LerpTextCoinsTest, DestroyedLabelEndsTheCountQuietly) {
  bool called = false;
  Utilities::LerpTextCoins(label, 1000, 2000, 0.35f, [&] { called = true; });
  engine::Destroy(label->gameObject());
  // Twenty frames outlast the eleven steps of a full count, so a callback that was still pending
  // would have run by now.
  StepFrames(20);
  EXPECT_FALSE(called);
}

}  // namespace

// The loading screen: up from the first frame over the park while it is built, its bar
// filling, then tinted and faded out over a second and hidden.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/ui/canvas_group.h"
#include "park/menus/preloader.h"
#include "scenes/scene_catalogue.h"
#include "support/loop_fixture.h"

namespace {

// Runs the game's scenes in the loop from the start-up scene and follows the loading screen until
// it is hidden. SetUp loads the content, registers the scenes, steps one frame and finds the
// preloader, which outlives the start-up scene, so the pointer stays usable in the park. The tests
// then step frames and read the panel's alpha, the bar and whether taps are blocked.
class LoadingScreenTest : public testing_support::LoopFixture {
 protected:
  void SetUp() override {
    auto loaded = scenes::LoadGameContent(SPLASHFALL_SOURCE_DIR "/content");
    ASSERT_EQ(loaded.error, "");
    scenes::RegisterScenes(loop.scenes(),
                           std::make_shared<const scenes::GameContent>(std::move(loaded.content)));
    ASSERT_TRUE(loop.scenes().LoadScene(scenes::kStartupScene));
    StepFrames(1);
    preloader = loop.scenes().FindObjectOfType<Preloader>(true);
    ASSERT_NE(preloader, nullptr);
    ASSERT_TRUE(preloader->loadingImagePanel);
    ASSERT_TRUE(preloader->progressBar);
  }
  float Alpha() const { return preloader->loadingImagePanel->color().a; }
  bool Up() const { return preloader->loadingScreenPanel->activeInHierarchy(); }
  // Steps until the fade has begun.
  void StepToTheFade() {
    // The limit of 300 frames keeps a fade that never begins from hanging the test; the assertion
    // after the loop reports it instead.
    for (int frame = 0; frame < 300 && !preloader->stopping(); ++frame) {
      StepFrames(1);
    }
    ASSERT_TRUE(preloader->stopping());
    // Only the colour channels are compared, since the alpha may already be falling.
    EXPECT_EQ(glm::vec3(preloader->loadingImagePanel->color()), glm::vec3(Preloader::kFadeColor));
    EXPECT_GE(engine::Time::realtimeSinceStartup, Preloader::kMinimumSeconds);
    EXPECT_FALSE(
        preloader->loadingImagePanel->GetComponent<engine::ui::CanvasGroup>()->blocksRaycasts())
        << "taps reach the park once it shows through";
  }

  Preloader* preloader = nullptr;
};

TEST_F(LoadingScreenTest, StaysUpOverTheParkWhileTheBarFills) {
  EXPECT_TRUE(Up());
  EXPECT_TRUE(
      preloader->loadingImagePanel->GetComponent<engine::ui::CanvasGroup>()->blocksRaycasts())
      << "nothing under it can be tapped while it is opaque";
  float last = preloader->progressBar->fillAmount();
  EXPECT_LT(last, 1.0f);
  StepFrames(3);
  EXPECT_EQ(loop.scenes().GetActiveScene().name(), scenes::kParkScene);
  EXPECT_TRUE(Up()) << "the screen outlives the start-up scene";
  for (int frame = 0; frame < 20; ++frame) {
    StepFrames(1);
    // The bar may stand still between frames but must not go back.
    EXPECT_GE(preloader->progressBar->fillAmount(), last) << "frame " << frame;
    last = preloader->progressBar->fillAmount();
  }
  EXPECT_FLOAT_EQ(last, 1.0f);
  EXPECT_FLOAT_EQ(preloader->LoadProgress(), 1.0f);
}

TEST_F(LoadingScreenTest, FadesOutOverOneSecondAndIsThenHidden) {
  StepToTheFade();
  // The fade began in the frame just stepped.
  const double fadeStart = engine::Time::realtimeSinceStartup - kFrame;
  // At most one frame of the fade has run, so the panel is still nearly opaque.
  EXPECT_GT(Alpha(), 0.9f);
  float last = Alpha();
  // The two-second bound ends the loop even if the screen never hides, and the check after it then
  // fails.
  while (Up() && engine::Time::realtimeSinceStartup - fadeStart < 2.0f) {
    StepFrames(1);
    EXPECT_LE(Alpha(), last);
    last = Alpha();
  }
  EXPECT_FALSE(Up());
  EXPECT_NEAR(engine::Time::realtimeSinceStartup - fadeStart, Preloader::kFadeSeconds, 0.1);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(LoadingScreenTest, StoppingAgainRestartsTheFadeInsteadOfRunningTwo) {
  StepToTheFade();
  // Far enough into the one-second fade for the alpha to have clearly dropped.
  StepSeconds(0.6);
  ASSERT_LT(Alpha(), 0.9f);
  preloader->StopLoadingScreen();
  EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the tint comes back opaque";
  // 1.2 s after the first fade began, it would be over, while the restarted one is only 0.6 s in.
  StepSeconds(0.6);
  EXPECT_TRUE(Up()) << "the first fade was stopped, so its end does not hide the screen";
  // Now 1.2 s after the restart, so the second fade has ended too.
  StepSeconds(0.6);
  EXPECT_FALSE(Up());
}

}  // namespace

/*
 * Runs the game's start-up on a fresh loop and checks which objects end up in the persistent
 * scene, in which order, and with what starting state. One test enters through the startup scene,
 * which leads on to the park; the other loads the park directly, twice, to show that the second
 * load leaves the first managers in place. Both compare against the same list of names.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "park/ads/advertisement_manager.h"
#include "park/analytics/analytics_manager.h"
#include "park/audio/audio_manager.h"
#include "park/audio/vibrations_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "scenes/scene_catalogue.h"
#include "support/loop_fixture.h"

namespace {

// The ad services draw on a canvas of their own, which lives as long as they do; the
// preloader keeps its loading screen up over the park.
const std::vector<std::string> kManagers = {
    "EventManager",     "GameManager", "AudioManager", "VibrationsManager",
    "AnalyticsManager", "AdServices",  "Ads Canvas",   "AdvertisementManager"};

class StartupTest : public testing_support::LoopFixture {
 protected:
  // Names come back in root order, so comparing them with a list checks the order of creation as
  // well as the members.
  std::vector<std::string> PersistentNames() {
    std::vector<std::string> names;
    for (engine::GameObject* root : loop.scenes().persistentScene().GetRootGameObjects()) {
      names.push_back(root->name);
    }
    return names;
  }

  void SetUp() override {
    auto loaded = scenes::LoadGameContent(SPLASHFALL_SOURCE_DIR "/content");
    ASSERT_EQ(loaded.error, "");
    scenes::RegisterScenes(loop.scenes(),
                           std::make_shared<const scenes::GameContent>(std::move(loaded.content)));
  }
};

TEST_F(StartupTest, StartupSceneLoadsTheParkWithItsManagers) {
  // Clears application settings first, so that the frame rate and quality read below cannot be
  // left over from an earlier test.
  engine::Application::Reset();
  ASSERT_TRUE(loop.scenes().LoadScene(scenes::kStartupScene));
  StepFrames(2);
  EXPECT_EQ(loop.scenes().GetActiveScene().name(), scenes::kParkScene);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  EXPECT_EQ(engine::Application::qualityLevel(), 3);
  ASSERT_NE(GameManager::Instance, nullptr);
  ASSERT_NE(EventManager::Instance, nullptr);
  EXPECT_EQ(GameManager::Instance->progress.locationProgressList.size(), 1u);
  EXPECT_EQ(GameManager::Instance->softCurrency(), 1000u);
  EXPECT_FALSE(GameManager::Instance->locationSettings.empty());

  // Managers survive scene loads; the bus comes first so listeners can find it.
  std::vector<std::string> expected = kManagers;
  // Only this route goes through the preloader, and it comes before the managers that the park
  // brings.
  expected.insert(expected.begin(), "Preloader");
  EXPECT_EQ(PersistentNames(), expected);
  EXPECT_NE(AudioManager::Instance, nullptr);
  EXPECT_NE(VibrationsManager::Instance, nullptr);
  EXPECT_NE(AnalyticsManager::Instance, nullptr);
  EXPECT_NE(AdvertisementManager::Instance, nullptr);
  EXPECT_NE(GameManager::Instance->upgradeSfx, nullptr) << "the upgrade sound is synthesised";
}

TEST_F(StartupTest, LoadingTheParkAgainKeepsTheFirstManagers) {
  loop.scenes().LoadScene(scenes::kParkScene);
  StepFrames(1);
  GameManager* first = GameManager::Instance;
  // Marks the first manager: its starting 1000 plus 500 must still read 1500 after the reload.
  first->AddSoftCurrency(uint64_t{500}, 0);
  loop.scenes().LoadScene(scenes::kParkScene);
  StepFrames(2);
  EXPECT_EQ(GameManager::Instance, first);
  EXPECT_EQ(GameManager::Instance->softCurrency(), 1500u);
  EXPECT_EQ(PersistentNames(), kManagers) << "the duplicates removed themselves";
}

}  // namespace

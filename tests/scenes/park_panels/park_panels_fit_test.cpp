// The park's panels and the loading screen fit a 540 x 960 phone under every theme option:
// no text spilling out of its rectangle, nothing off the screen — each panel open, the
// locations panel both locked and open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/menus/rate.h"
#include "scenes/game_content.h"
#include "scenes/headless_gallery.h"
#include "scenes/park_scene_builder.h"
#include "scenes/startup_scene_builder.h"
#include "scenes/ui_fit_checks.h"
#include "support/env_override.h"
#include "support/temp_dir.h"

namespace {

using namespace testing_support::ui_fit;

// Builds the park or the startup scene headless at phone size, once per theme option, and lists
// the texts that spill and the rectangles that leave the screen. The constructor stores the option
// in the preferences before a test builds its scene, since the builders are not handed a theme.
// The park test then opens one panel after another by event and measures the shared canvas each
// time. The destructor clears the process-wide settings so the next option starts fresh.
class ParkPanelsFitTest : public ::testing::TestWithParam<ThemeOptions> {
 protected:
  ParkPanelsFitTest() {
    // The preferences must be opened on the temporary folder before the two writes, so that the
    // options land there.
    engine::Application::SetPersistentDataPath(data_.path());
    engine::Prefs::Open(data_.path());
    engine::Prefs::SetString(ThemeOptions::kPaletteKey, GetParam().palette);
    engine::Prefs::SetString(ThemeOptions::kTextScaleKey, GetParam().textScale);
    auto loaded = scenes::LoadGameContent(SPLASHFALL_SOURCE_DIR "/content");
    content_ = std::make_shared<const scenes::GameContent>(std::move(loaded.content));
  }
  ~ParkPanelsFitTest() override {
    // The scene goes first, while the preferences and the application state it may use still
    // exist.
    screen_.reset();
    engine::Prefs::DeleteAll();
    engine::Application::Reset();
  }
  void LoadPark() {
    screen_ = std::make_unique<testing_support::HeadlessScene>(
        glm::ivec2{540, 960}, "GameScene",
        [content = content_](engine::Scene&) { scenes::BuildParkScene(*content); });
  }
  // Looks through the active scene and the persistent one, since a canvas may live in either. Null
  // means that neither has a root of that name.
  engine::GameObject* Root(const std::string& name) {
    auto& scenes = screen_->loop().scenes();
    for (engine::Scene* scene : {&scenes.GetActiveScene(), &scenes.persistentScene()}) {
      for (engine::GameObject* root : scene->GetRootGameObjects()) {
        if (root->name == name) {
          return root;
        }
      }
    }
    return nullptr;
  }
  void ExpectFits(const std::string& what, const std::string& canvasName) {
    // Lets the opening and the layout proceed before anything is measured.
    screen_->Step(15);
    engine::GameObject* canvas = Root(canvasName);
    ASSERT_NE(canvas, nullptr) << what;
    // Comparing with an empty list makes a failure print the names of the offending texts.
    EXPECT_EQ(SpillingTexts(canvas), std::vector<std::string>{})
        << what << ", " << Describe(GetParam());
    EXPECT_EQ(OffScreen(canvas), std::vector<std::string>{})
        << what << ", " << Describe(GetParam());
  }
  // The closing event is not followed by a step of its own. The 15 steps of the next check carry
  // on from it.
  void Show(EventKind event, const std::string& what, EventKind close) {
    EventManager::TriggerEvent(event);
    ExpectFits(what, "ParkPanelsCanvas");
    EventManager::TriggerEvent(close);
  }

  // Members are destroyed in reverse order, so the folder must stay first to outlast the others.
  testing_support::TempDir data_;
  testing_support::EnvOverride consent_{"SPLASHFALL_ADS_CONSENT", "granted"};
  std::shared_ptr<const scenes::GameContent> content_;
  std::unique_ptr<testing_support::HeadlessScene> screen_;
};

TEST_P(ParkPanelsFitTest, EveryPanelFits) {
  LoadPark();
  Show(EventKind::OPEN_ORNAMENT_MENU, "ornaments, a new player", EventKind::LOCATION_SWITCHED);
  // The level is a plain static value that announces nothing, so the event has to follow for
  // listeners to learn of it.
  GameManager::currentPlayLv = 40;
  EventManager::TriggerEvent(EventKind::LEVEL_UP);
  Show(EventKind::OPEN_ORNAMENT_MENU, "ornaments, open and offering ads",
       EventKind::LOCATION_SWITCHED);
  // No LEVEL_UP is raised for the locations panel, so its locked and open forms rest on the level
  // it finds when it opens.
  GameManager::currentPlayLv = 0;
  Show(EventKind::OPEN_LOCATIONS_MENU, "locations, locked", EventKind::LOCATION_SWITCHED);
  GameManager::currentPlayLv = 40;
  Show(EventKind::OPEN_LOCATIONS_MENU, "locations, open", EventKind::LOCATION_SWITCHED);
  Show(EventKind::OPEN_SETTINGS_MENU, "settings", EventKind::LOCATION_SWITCHED);
  // The prompt is opened by a direct call, without its usual delay. It comes last because nothing
  // here closes it again.
  screen_->loop().scenes().FindObjectOfType<Rate>()->OpenRate();
  ExpectFits("rating prompt", "ParkPanelsCanvas");
}

TEST_P(ParkPanelsFitTest, TheLoadingScreenFits) {
  screen_ = std::make_unique<testing_support::HeadlessScene>(
      glm::ivec2{540, 960}, "Startup", [](engine::Scene&) { scenes::BuildStartupScene(); });
  engine::GameObject* preloader = Root("Preloader");
  ASSERT_NE(preloader, nullptr);
  // Measured as the screen stands once constructed, without the extra steps that ExpectFits takes.
  EXPECT_EQ(SpillingTexts(preloader), std::vector<std::string>{}) << Describe(GetParam());
  EXPECT_EQ(OffScreen(preloader), std::vector<std::string>{}) << Describe(GetParam());
}

// The palette and the text scale become part of the test name, so both must consist of characters
// googletest accepts there.
INSTANTIATE_TEST_SUITE_P(Themes, ParkPanelsFitTest, ::testing::ValuesIn(kOptions),
                         [](const auto& info) {
                           return info.param.palette + "_" + info.param.textScale;
                         });

}  // namespace

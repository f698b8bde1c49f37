// The park screen's HUD fits a 540 × 960 phone under every theme option — the bar and the
// buttons alone, with the level-up button and the castle notification up, and with each of
// its panels open: no text spilling out of its rectangle, nothing off the screen. Largest
// figures are shown, so the labels are measured at their widest.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/menus/panel_popup.h"
#include "park/menus/passive_income.h"
#include "park/menus/upgrade_menu.h"
#include "scenes/game_content.h"
#include "scenes/headless_gallery.h"
#include "scenes/hud/hud_builder.h"
#include "scenes/ui_fit_checks.h"

namespace {

using namespace testing_support::ui_fit;

constexpr const char* kScene = "hud";

class HudFitTest : public ::testing::TestWithParam<ThemeOptions> {
 protected:
  HudFitTest() {
    // The options must be in the preferences before the scene is built, because Build reads its
    // theme back through ThemeOptions::FromPrefs.
    engine::Prefs::Open({});
    engine::Prefs::SetString(ThemeOptions::kPaletteKey, GetParam().palette);
    engine::Prefs::SetString(ThemeOptions::kTextScaleKey, GetParam().textScale);
    auto loaded = scenes::LoadGameContent(scenes::ContentFolder());
    // Filled before the scene is made: HeadlessScene loads the scene and steps it inside its
    // constructor, so Build dereferences content_ before the next statement here is done.
    content_ = std::make_shared<const scenes::GameContent>(std::move(loaded.content));
    screen_ = std::make_unique<testing_support::HeadlessScene>(glm::ivec2{540, 960}, kScene,
                                                               [this](engine::Scene&) { Build(); });
  }
  ~HudFitTest() override {
    // Unloads the scene while the preferences and the content it was built from still exist.
    screen_.reset();
    engine::Prefs::DeleteAll();
  }

  void Build() {
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    engine::GameObject* state = engine::GameObject::Create("GameManager");
    // The object stays inactive while the component is added, so the GameManager becomes active
    // only once its settings are filled in.
    state->SetActive(false);
    auto* game = state->AddComponent<GameManager>();
    game->globalSettings = content_->park.globalSettings;
    game->locationSettings = content_->park.locationSettings;
    state->SetActive(true);
    const auto library = engine::ui::TemplateLibrary::Load(scenes::ContentFolder() / "ui",
                                                           ThemeOptions::FromPrefs());
    scenes::BuildHud(*content_, library);
  }
  void StepSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame; at 30 frames a second, 1.0 s becomes 30 steps
    // even if the division lands just under 30.
    screen_->Step(static_cast<int>(seconds / testing_support::HeadlessScene::kFrame + 0.5));
  }
  engine::GameObject* Hud() {
    for (engine::GameObject* root :
         screen_->loop().scenes().GetActiveScene().GetRootGameObjects()) {
      if (root->name == "HUD Canvas") {
        return root;
      }
    }
    return nullptr;
  }
  void ExpectFits(const std::string& what) {
    engine::GameObject* canvas = Hud();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(SpillingTexts(canvas), std::vector<std::string>{})
        << what << ", " << Describe(GetParam());
    // The drone waits off the screen's edge between flights.
    EXPECT_EQ(OffScreen(canvas, {"DroneLayer"}), std::vector<std::string>{})
        << what << ", " << Describe(GetParam());
  }
  // The extra tenth of a second lets the panel finish popping in, so it is measured at its final
  // scale. The test does not close a panel before opening the next.
  void Open(EventKind kind, const std::string& what) {
    EventManager::TriggerEvent(kind);
    StepSeconds(PanelPopup::kShowSeconds + 0.1);
    ExpectFits(what);
  }

  std::shared_ptr<const scenes::GameContent> content_;
  std::unique_ptr<testing_support::HeadlessScene> screen_;
};

TEST_P(HudFitTest, TheBarTheButtonsAndEveryPanelFit) {
  GameManager* game = GameManager::Instance;
  ASSERT_NE(game, nullptr);
  GameManager::currentPlayLv = 120;
  // Eighteen nines plus the one coin added on the next line make 10^18, which still fits in 64
  // bits.
  game->CurrentLocation().softCurrency = 999'999'999'999'999'999ULL;  // "1,000.00 aa"
  game->AddSoftCurrency(uint64_t{1}, 0);
  game->AddProgress(0.0f);
  EventManager::TriggerEvent(EventKind::LEVEL_UP);
  Hud()->GetComponentInChildren<UpgradeMenu>()->castleUpgradeNotification->SetActive(true);
  StepSeconds(1.0);
  ExpectFits("the bar and the buttons");
  game->passiveIncome = 2'000'000'000;
  // The time away is 30 days, 23 hours and 59 minutes, so each of the label's three figures has
  // two digits.
  game->timePassed = std::chrono::hours(24 * 30 + 23) + std::chrono::minutes(59);
  Open(EventKind::OPEN_CASTLE_MENU, "the castle menu");
  Open(EventKind::OPEN_LEVEL_UP, "the level-up panel");
  Open(EventKind::NEW_SLIDE, "the new-slide panel");
  // This panel is opened by a direct call rather than an event, after the income and the time it
  // shows have been set above.
  Hud()->GetComponentInChildren<PassiveIncome>()->ShowPassiveIncome();
  StepSeconds(PanelPopup::kShowSeconds + 0.1);
  ExpectFits("the offline-income panel");
}

// Each option becomes a test run of its own, named by its palette and text scale, as in
// "default_normal".
INSTANTIATE_TEST_SUITE_P(Options, HudFitTest, ::testing::ValuesIn(kOptions), [](const auto& info) {
  return info.param.palette + "_" + info.param.textScale;
});

}  // namespace

#pragma once
// "GameScene" from the shipped content with its panels, for driving them as the HUD does:
// raising their events and pressing their buttons. The consent is answered ahead and ads
// fill at once, so a rewarded advertisement can be watched to its reward.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "platform/analytics/attribution_a.h"
#include "platform/json_lines.h"
#include "scenes/park_scene_fixture.h"
#include "support/env_override.h"

class ParkPanelsTest : public ParkSceneTest {
 protected:
  void SetUp() override {
    ParkSceneTest::SetUp();
    LoadPark();
    game = GameManager::Instance;
    ASSERT_NE(game, nullptr);
  }

  template <class T>
  T* Find() {
    return loop.scenes().FindObjectOfType<T>(true);
  }
  static void Raise(EventKind kind) { EventManager::TriggerEvent(kind); }
  // A player's tap: nothing happens when the button cannot be pressed.
  static void Press(const engine::Ref<engine::ui::Button>& button) {
    ASSERT_TRUE(button);
    button->Press();
  }
  static bool Shown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeSelf();
  }
  // As the game manager changes them: the new value, then its event.
  void SetLevel(int32_t level) {
    GameManager::currentPlayLv = level;
    Raise(EventKind::LEVEL_UP);
  }
  void SetCoins(uint64_t coins) {
    game->CurrentLocation().softCurrency = coins;
    Raise(EventKind::PLAYER_SOFT_CURRENCY_UPDATED);
  }
  // Analytics leave after a delay of up to two seconds. The rest of the park (the drone,
  // the boosters) reports too, so a test may keep only the names it is about.
  std::vector<std::string> SentToA(const std::string& prefix = "") {
    StepSeconds(2.5);
    std::vector<std::string> names =
        testing_support::EventNames(platform::AttributionA::file().path());
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
  }

  testing_support::EnvOverride consent{"SPLASHFALL_ADS_CONSENT", "granted"};
  testing_support::EnvOverride fill{"SPLASHFALL_ADS_FILL", "1"};
  testing_support::EnvOverride latency{"SPLASHFALL_ADS_LATENCY", "1"};
  testing_support::EnvOverride shows{"SPLASHFALL_ADS_DISPLAY_FAILURE_RATE", "0"};
  testing_support::EnvOverride atOnce{"SPLASHFALL_ADS_REWARD_AT_ONCE", "1"};
  GameManager* game = nullptr;
};

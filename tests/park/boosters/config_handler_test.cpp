// The booster tuning: its defaults, and the push one second after a scene other than the
// start-up scene has loaded.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "park/boosters/config_handler.h"
#include "park/boosters/drone.h"
#include "park/boosters/profit_booster.h"
#include "park/boosters/round_booster_timer.h"
#include "park/boosters/speed_booster.h"
#include "support/loop_fixture.h"

namespace {

using namespace General::RoundBooster;

TEST(ConfigHandlerDefaults, FrequencyFortyBothBoostersThirtyTenFoldOff) {
  // Built on its own, without a scene, so these are the values of the class itself.
  const Config::ConfigHandler handler;
  EXPECT_EQ(handler.round_boosters_frequency, 40);
  EXPECT_EQ(handler.profit_round_booster_duration, 30);
  EXPECT_EQ(handler.speed_round_booster_duration, 30);
  EXPECT_FALSE(handler.droneX10RewardEnable);
}

// Both scenes carry the tuning and what it tunes, with values that differ from the tuning's.
class ConfigHandlerTest : public testing_support::LoopFixture {
 protected:
  void SetUp() override {
    // Registration order gives the scene indices used below: Startup is 0 and GameScene is 1.
    for (const char* name : {"Startup", "GameScene"}) {
      loop.scenes().Register(name, [this](engine::Scene&) { Populate(); });
    }
  }
  // Runs when a scene loads, so the pointers stay null until then and afterwards refer to the
  // objects of the loaded scene.
  void Populate() {
    auto* object = engine::GameObject::Create("Boosters");
    // Kept inactive until the tuning and its targets are both in place with their test values.
    object->SetActive(false);
    auto* handler = object->AddComponent<Config::ConfigHandler>();
    // These differ from the handler's defaults of 40, 30 and 30, so a push of defaults would not
    // pass for a push of this tuning.
    handler->round_boosters_frequency = 25;
    handler->profit_round_booster_duration = 12;
    handler->speed_round_booster_duration = 14;
    handler->droneX10RewardEnable = false;
    timer = object->AddComponent<RoundBoosterTimer>();
    profit = object->AddComponent<ProfitBooster>();
    speed = object->AddComponent<SpeedBooster>();
    drone = object->AddComponent<Drone>();
    profit->Duration = speed->Duration = 99.0f;
    object->SetActive(true);
  }
  bool Pushed() const {
    return timer->frequency == 25.0f && profit->Duration == 12.0f && speed->Duration == 14.0f &&
           !drone->droneX10Reward;
  }
  // 99 was written by Populate, whereas the frequency of 90 and the ten-fold switch being on are
  // the components' own starting values. A change to those defaults has to be repeated here.
  bool Untouched() const {
    return timer->frequency == 90.0f && profit->Duration == 99.0f && speed->Duration == 99.0f &&
           drone->droneX10Reward;
  }

  RoundBoosterTimer* timer = nullptr;
  ProfitBooster* profit = nullptr;
  SpeedBooster* speed = nullptr;
  Drone* drone = nullptr;
};

TEST_F(ConfigHandlerTest, TheStartupSceneIsNeverTuned) {
  loop.scenes().LoadScene(0);
  // Three times the one-second delay, so a push that was merely late would still be noticed.
  StepSeconds(3.0);
  EXPECT_TRUE(Untouched());
}

TEST_F(ConfigHandlerTest, AnyOtherSceneIsTunedOneSecondAfterItLoads) {
  loop.scenes().LoadScene(1);
  // The two steps bracket the delay: nothing at 0.9 seconds, everything pushed by 1.1.
  StepSeconds(0.9);
  EXPECT_TRUE(Untouched());
  StepSeconds(0.2);
  EXPECT_TRUE(Pushed());
}

}  // namespace

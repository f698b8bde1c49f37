// The drone: when it takes off, its flight on real time, the reward by position in the
// slides table, and the ten-fold and plain reward paths.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "park/boosters/boosters_fixture.h"
#include "park/core/nice_currency_format.h"
#include "park/sim/customer_spawner.h"

namespace {

class DroneTest : public BoostersFixture {
 protected:
  // The base has to run first, because it creates the spawner whose table is replaced here and the
  // drone that is switched below.
  void SetUp() override {
    BoostersFixture::SetUp();
    // Prices by position: 1000, then 500 more per entry (position 3: 2500, position 7: 4500).
    auto* spawner = engine::SceneManager::Current().FindObjectOfType<CustomerSpawner>();
    // The table is cleared so that positions and prices come from this loop alone. Its nine
    // entries run from 1000 to 5000.
    spawner->locationSettings.slidesLevels.clear();
    for (int32_t level = 1; level <= 9; ++level) {
      spawner->locationSettings.slidesLevels.push_back(
          {level * 10, static_cast<uint64_t>(500 + 500 * level), 0, {1, 0, 0}});
    }
    location().slidesLevel = 1;
    // The switch is on by default and would bring up the ten-fold panel at any of the levels
    // tested here, hiding the level rule.
    drone->SetDroneX10Reward(false);
  }
  // Steps frame by frame until `done` holds; the seconds it took, or `limit` when it never did.
  template <class Done>
  double SecondsUntil(Done done, double limit) {
    // Returns 0 when the condition already holds. Time is added per stepped frame and not scaled,
    // so the result is real seconds even at time scale 2.
    double seconds = 0.0;
    while (!done() && seconds < limit) {
      StepFrames(1);
      seconds += kFrame;
    }
    return seconds;
  }
  template <class Done>
  bool StepUntil(Done done, double limit) {
    SecondsUntil(done, limit);
    // Asked once more after the loop, so a condition that comes true in the very last frame still
    // counts.
    return done();
  }
  uint64_t Coins() { return location().softCurrency; }
  glm::vec2 DronePosition() {
    // The cast holds because the drone's button is created with a RectTransform.
    return static_cast<engine::ui::RectTransform*>(drone->droneTransform.get())->anchoredPosition();
  }
};

struct RewardCase {
  int32_t slidesLevel;
  uint64_t reward;
};

class DroneRewardTest : public DroneTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(DroneRewardTest, TheRewardIsAFractionOfTheSlidesPriceAtThatPosition) {
  // The level is one more than the position: level 4 is position 3, and 0.85 × 2500 gives 2125.
  // Levels outside the table use its ends: 0 pays like level 1, and 40 takes the last price, 0.45
  // × 5000 = 2250.
  location().slidesLevel = GetParam().slidesLevel;
  drone->CalculateReward();
  EXPECT_EQ(drone->reward, GetParam().reward);
}

// 1.2 × 1000; 0.85 × 2500; 0.45 × 4500 (the single-precision products truncate).
INSTANTIATE_TEST_SUITE_P(SlidesLevels, DroneRewardTest,
                         ::testing::Values(RewardCase{1, 1200}, RewardCase{3, 2400},
                                           RewardCase{4, 2125}, RewardCase{7, 3400},
                                           RewardCase{8, 2025}, RewardCase{0, 1200},
                                           RewardCase{40, 2250}));

TEST_F(DroneTest, TheRewardIsTimesTheLocationsMultiplier) {
  GoToLocationOne();
  // Set again because location() now refers to the other location. The base reward of 1200 times
  // its multiplier of 3 gives 3600.
  location().slidesLevel = 1;
  drone->CalculateReward();
  EXPECT_EQ(drone->reward, 3600u);
}

TEST_F(DroneTest, AtPlayerLevelTwentyTheTenFoldPanelOffersATenthOrAllAfterAnAd) {
  GameManager::currentPlayLv = 20;
  LoadEverything();
  const uint64_t before = Coins();
  // Called directly, since the drone has not taken off and its button cannot be pressed yet.
  drone->DroneClicked();
  EXPECT_TRUE(drone->droneReward10xPanel->activeSelf());
  EXPECT_EQ(drone->rewardOriginalTxt->text(), NiceCurrencyFormat::GetValue(120));
  EXPECT_EQ(drone->reward10xTxt->text(), NiceCurrencyFormat::GetValue(1200));
  drone->get10xRewardBtn->Press();
  StepFrames(1);
  ASSERT_NE(OnScreen(), nullptr);
  WatchToTheEnd();
  EXPECT_FALSE(drone->droneReward10xPanel->activeSelf());
  EXPECT_FALSE(drone->droneRewardPanel->activeSelf());
  // The full reward replaces the tenth; paying both would give 1320.
  EXPECT_EQ(Coins(), before + 1200);
}

TEST_F(DroneTest, ClosingTheTenFoldPanelPaysTheTenth) {
  GameManager::currentPlayLv = 20;
  // No ad is loaded here, so the panel and its small payment do not depend on one.
  const uint64_t before = Coins();
  drone->DroneClicked();
  drone->close10xRewardBtn->Press();
  EXPECT_FALSE(drone->droneReward10xPanel->activeSelf());
  EXPECT_EQ(Coins(), before + 120);
}

TEST_F(DroneTest, AtPlayerLevelTwentyOneATapGoesToTheAdAndThenToThePlainPanel) {
  GameManager::currentPlayLv = 21;
  LoadEverything();
  const uint64_t before = Coins();
  drone->DroneClicked();
  EXPECT_FALSE(drone->droneReward10xPanel->activeSelf());
  StepFrames(1);
  ASSERT_NE(OnScreen(), nullptr);
  WatchToTheEnd();
  EXPECT_TRUE(drone->droneRewardPanel->activeSelf());
  EXPECT_EQ(drone->rewardTxt->text(), NiceCurrencyFormat::GetValue(1200));
  // Watching the ad just opens the panel. The coins arrive when it is closed, and exactly once.
  EXPECT_EQ(Coins(), before);
  drone->closeRewardBtn->Press();
  EXPECT_FALSE(drone->droneRewardPanel->activeSelf());
  EXPECT_EQ(Coins(), before + 1200);
}

TEST_F(DroneTest, WithTheTenFoldSwitchOnEvenLevelTwentyOneSeesTheTenFoldPanel) {
  GameManager::currentPlayLv = 21;
  drone->SetDroneX10Reward(true);
  drone->DroneClicked();
  EXPECT_TRUE(drone->droneReward10xPanel->activeSelf());
}

TEST_F(DroneTest, AtPlayerLevelOneTheDroneNeverTakesOff) {
  GameManager::currentPlayLv = 1;
  drone->timer = 0.0f;  // the set-up frame was played at level 6
  // Five full periods of 20 seconds, so a timer that counted at all would have launched the drone.
  StepSeconds(100.0, 0.25f);
  EXPECT_FALSE(drone->droneBtn->interactable());
  EXPECT_EQ(drone->timer, 0.0f);
  // The timer is still switched on and merely held at 0 by the level.
  EXPECT_TRUE(drone->timerActive);
}

TEST_F(DroneTest, AFlightOnRealTimeEndsAtTheLastTouchAndReturnsHome) {
  LoadEverything();  // 8 of the 20 seconds of play before the take-off
  drone->lastTouchPosition = {120.0f, -80.0f};
  // Together with the loading this makes 19.8 seconds, just short of the period; the take-off then
  // has to come within the next second.
  StepSeconds(11.8);
  EXPECT_FALSE(drone->droneBtn->interactable());
  ASSERT_TRUE(StepUntil([&] { return drone->droneBtn->interactable(); }, 1.0));
  EXPECT_FALSE(drone->timerActive);
  engine::Time::timeScale = 2.0f;  // the flight does not hurry
  // Measured from take-off until the button locks again, which is when the drone heads home.
  const double flight = SecondsUntil([&] { return !drone->droneBtn->interactable(); }, 10.0);
  EXPECT_NEAR(flight, 5.4, 0.05);
  EXPECT_NEAR(DronePosition().x, 120.0f, 1.0f);
  EXPECT_NEAR(DronePosition().y, -80.0f, 1.0f);
  // At time scale 2 this is 1.2 seconds of game time, enough for the one-second way home plus
  // about 0.2 on the restarted timer.
  StepSeconds(0.6);  // home in 1 s of game time
  EXPECT_NEAR(DronePosition().x, 0.0f, 1.0f);
  EXPECT_NEAR(DronePosition().y, 0.0f, 1.0f);
  EXPECT_TRUE(drone->timerActive);
  EXPECT_LT(drone->timer, 0.5f);  // counting again from 0 since it landed
}

TEST_F(DroneTest, TheNextFlightFollowsPeriodSecondsOfPlayAfterTheLanding) {
  LoadEverything();
  ASSERT_TRUE(StepUntil([&] { return drone->droneBtn->interactable(); }, 13.0));
  // About 5.4 seconds of flight and one second home fit within the limit of 8.
  ASSERT_TRUE(StepUntil([&] { return drone->timerActive; }, 8.0));  // landed at home
  const double wait = SecondsUntil([&] { return drone->droneBtn->interactable(); }, 30.0);
  // Counted from the take-off instead, the wait left after landing would be only about 13.6
  // seconds.
  EXPECT_NEAR(wait, drone->period, 0.1);
}

}  // namespace

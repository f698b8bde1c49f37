// The boosters on the shipped HUD: every scene field bound to its node, the offer sliding
// in and out and bouncing through its animator triggers, a tap on the offer asking for the
// rewarded ad, the drone's layer in screen pixels, and the ten-minute button tapped.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "park/boosters/boost_buttons.h"
#include "park/boosters/drone.h"
#include "park/boosters/round_booster_manager.h"
#include "park/boosters/speed_booster.h"
#include "scenes/hud/hud_fixture.h"

namespace {

using General::RoundBooster::RoundBoosterManager;
using General::RoundBooster::SpeedBooster;

// Runs on the HUD that HudFixture sets up and finds nodes by name, so renaming a node in the scene
// breaks these tests. The two helpers read the animated values straight from the transforms, which
// shows what the animator really did and not just which trigger was set.
class BoosterHudTest : public HudFixture {
 protected:
  void BeforeStart() override {
    HudFixture::BeforeStart();
    // Set here and not in the test bodies, so the level is already 6 when the scene starts.
    GameManager::currentPlayLv = 6;
  }
  // The slide's offset from where it rests on screen.
  float SlideX() const {
    return engine::ui::RectTransform::Of(Node("Slide"))->anchoredPosition().x;
  }
  float PulseScale() const { return Node("Pulse")->transform()->localScale().x; }
};

TEST_F(BoosterHudTest, EveryBoosterFieldIsBoundToItsNode) {
  auto* buttons = Hud<BoostButtons>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_TRUE(buttons->doubleProfit10MinsBtn && buttons->doubleTimer && buttons->double10MinTxt);
  auto* manager = Hud<RoundBoosterManager>();
  ASSERT_NE(manager, nullptr);
  // The size is asserted before index 0 is used, and it also keeps the loop below from passing on
  // an empty list.
  ASSERT_EQ(manager->boosters.size(), 3u);
  EXPECT_NE(dynamic_cast<SpeedBooster*>(manager->GetBoosterByIndex(0)), nullptr);
  for (const auto& booster : manager->boosters) {
    EXPECT_TRUE(booster && booster->TimerIndicator && booster->TimerText);
  }
  EXPECT_TRUE(manager->parent && manager->pulseAnimator && manager->videoWaitingProgressbar &&
              manager->iconImage1 && manager->iconImage2 && manager->shiningStars);
  auto* drone = Hud<Drone>();
  ASSERT_NE(drone, nullptr);
  EXPECT_TRUE(drone->droneBtn && drone->droneTransform && drone->droneRewardPanel &&
              drone->closeRewardBtn && drone->rewardTxt && drone->droneReward10xPanel &&
              drone->close10xRewardBtn && drone->get10xRewardBtn && drone->rewardOriginalTxt &&
              drone->reward10xTxt);
  EXPECT_EQ(drone->waypoints.size(), 4u);
}

TEST_F(BoosterHudTest, TheOfferSlidesInBouncesAndSlidesOutThroughItsTriggers) {
  auto* manager = Hud<RoundBoosterManager>();
  StepFrames(1);
  manager->ShowBooster();
  // The parent is switched on within the call itself, while the slide needs a frame before its
  // position can be read.
  EXPECT_TRUE(Node("parent")->activeSelf());
  StepFrames(1);
  EXPECT_LT(SlideX(), -100.0f) << "starts beyond the left edge";
  // After about 0.6 s the slide has come to rest but the bounce has not begun. Another 0.6 s makes
  // about 1.2 s, just past the one-second mark, so the scale has left 1.
  StepSeconds(0.6);
  EXPECT_NEAR(SlideX(), 0.0f, 0.5f);
  EXPECT_FLOAT_EQ(PulseScale(), 1.0f);
  StepSeconds(0.6);  // the bounce begins a second after the offer
  EXPECT_GT(PulseScale(), 1.01f);
  // Called directly, without an ad, so this test depends on the animation and the booster alone.
  manager->OnVideoWatched();
  StepSeconds(0.6);
  EXPECT_LT(SlideX(), -400.0f) << "gone beyond the left edge again";
  EXPECT_NEAR(PulseScale(), 1.0f, 0.001f);
  EXPECT_TRUE(Node("SpeedBooster")->GetComponent<SpeedBooster>()->IsActivated());
  EXPECT_TRUE(Node("SpeedBooster")->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(BoosterHudTest, ATapOnTheOfferAsksForTheRewardedAd) {
  // The ads are loaded before the tap, so there is one ready to show. The 0.6 s wait lets the
  // offer reach its resting place, where the tap can hit it.
  LoadEverything();
  Hud<RoundBoosterManager>()->ShowBooster();
  StepSeconds(0.6);
  Tap("offerBtn");
  EXPECT_NE(OnScreen(), nullptr);
}

TEST_F(BoosterHudTest, TheDroneLayerCountsInScreenPixelsFromTheCentre) {
  StepFrames(2);
  auto* point = engine::ui::RectTransform::Of(Node("Point1"));
  const auto corners = point->GetWorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
  const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
  // A point anchored at x = 100 must lie 100 pixels right of the screen's middle. A scaled canvas
  // would fail here, as at scale 0.5 the distance would be 50.
  EXPECT_NEAR(centre.x - kScreenWidth / 2, point->anchoredPosition().x, 0.5f);
  EXPECT_NEAR(centre.y - kScreenHeight / 2, point->anchoredPosition().y, 0.5f);
}

TEST_F(BoosterHudTest, TheTenMinuteButtonTappedBuysTheDoubling) {
  LoadEverything();
  Tap("doubleProfit10MinsBtn");
  ASSERT_NE(OnScreen(), nullptr);
  WatchToTheEnd();
  EXPECT_TRUE(Node("doubleTimer")->activeSelf());
  EXPECT_EQ(BoostButtons::cashMultiplier(), 2);
  // Ten minutes are 600 s. With a moment already gone, 599 whole seconds are left, which is 9 × 60
  // + 59.
  EXPECT_EQ(TextOf("double10MinTxt"), "09:59");
}

}  // namespace

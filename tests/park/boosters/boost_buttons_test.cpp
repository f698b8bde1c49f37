// The profit factor's two doublings, the ten-minute button taken through a rewarded ad, its
// countdown on real time, and when the button shows.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "park/boosters/boosters_fixture.h"

namespace {

class BoostButtonsTest : public BoostersFixture {
 protected:
  // Raises the event directly, which starts the doubling without an ad; the press and its ad have
  // their own test below.
  void StartTenMinutes() { EventManager::TriggerEvent(EventKind::PROFIT_DOUBLED_10MINS); }
  // Big frames: the countdowns only add up frame times.
  void StepRealSeconds(double seconds) { StepSeconds(seconds, 0.25f); }
};

// Either booster can be the first to end, so the pair of cases shows that the multiplier does not
// depend on which doubling is taken back first.
struct EndOrder {
  const char* name;
  float profitBoosterSeconds;  // the round booster ends at this, the ten-minute one at 600
};

class DoublingsTest : public BoostButtonsTest, public ::testing::WithParamInterface<EndOrder> {};

TEST_P(DoublingsTest, BothGiveFourThenTwoThenOne) {
  // Checks fall one second either side of both ends. With 30 they come at 29, 31, 599 and 601
  // seconds; with 700 at 599, 601, 699 and 701. The multiplier reads 4, 2, 2 and 1.
  const float first = std::min(GetParam().profitBoosterSeconds, 600.0f);
  const float second = std::max(GetParam().profitBoosterSeconds, 600.0f);
  // Has to be set before StartEffect, which takes the running time from Duration.
  profit->Duration = GetParam().profitBoosterSeconds;
  StartTenMinutes();
  profit->StartEffect();
  EXPECT_EQ(BoostButtons::cashMultiplier(), 4);
  StepRealSeconds(first - 1.0);
  EXPECT_EQ(BoostButtons::cashMultiplier(), 4);
  StepRealSeconds(2.0);
  EXPECT_EQ(BoostButtons::cashMultiplier(), 2);
  StepRealSeconds(second - first - 2.0);
  EXPECT_EQ(BoostButtons::cashMultiplier(), 2);
  StepRealSeconds(2.0);
  EXPECT_EQ(BoostButtons::cashMultiplier(), 1);
  EXPECT_FALSE(boostButtons->boosted10Min);
  EXPECT_FALSE(profit->IsActivated());
}

INSTANTIATE_TEST_SUITE_P(EitherEndsFirst, DoublingsTest,
                         ::testing::Values(EndOrder{"RoundBoosterFirst", 30.0f},
                                           EndOrder{"TenMinutesFirst", 700.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoostButtonsTest, HalvingNeverGoesBelowOne) {
  // Nothing has been doubled yet, so this halves a multiplier of 1, and the result has to stay at
  // 1 instead of dropping to 0.
  BoostButtons::ProfitDoubleStopped();
  EXPECT_EQ(BoostButtons::cashMultiplier(), 1);
  // An odd value shows the rounding: half of 3 comes out as 1. The multiplier is static, and the
  // fixture's TearDown puts it back to 1.
  BoostButtons::SetCashMultiplier(3);
  BoostButtons::ProfitDoubleStopped();
  EXPECT_EQ(BoostButtons::cashMultiplier(), 1);
}

TEST_F(BoostButtonsTest, TheCountdownRunsOnRealTimeAndFirstReads0959) {
  // At double speed a countdown on game time would be over after 300 real seconds, well before the
  // check at 598.5.
  engine::Time::timeScale = 2.0f;
  StartTenMinutes();
  EXPECT_TRUE(boostButtons->doubleTimer->activeSelf());
  EXPECT_FALSE(boostButtons->doubleProfit10MinsBtn->interactable());
  // One frame takes the timer just under 600 seconds, and the text drops the fraction, so 10:00 is
  // not what the player sees first.
  StepFrames(1);
  EXPECT_EQ(boostButtons->double10MinTxt->text(), "09:59");
  // Slightly less than 1.5 seconds remain, which reads 00:01.
  StepRealSeconds(598.5);
  EXPECT_TRUE(boostButtons->boosted10Min);
  EXPECT_EQ(boostButtons->double10MinTxt->text(), "00:01");
  // Cleared here so that the count below covers just the ending.
  recorder->heard.clear();
  // With the single frame stepped earlier, the total now passes 600 seconds.
  StepRealSeconds(1.5);
  EXPECT_FALSE(boostButtons->boosted10Min);
  EXPECT_EQ(boostButtons->double10minTimer, 0.0f);
  EXPECT_EQ(Heard(EventKind::PROFIT_DOUBLED_10MINS_ENDED), 1);
  EXPECT_FALSE(boostButtons->doubleTimer->activeSelf());
  EXPECT_TRUE(boostButtons->doubleProfit10MinsBtn->interactable());
  EXPECT_EQ(BoostButtons::cashMultiplier(), 1);
}

TEST_F(BoostButtonsTest, APressBuysTheDoublingThroughARewardedAdAndAPressWhileItRunsDoesNothing) {
  LoadEverything();
  boostButtons->doubleProfit10MinsBtn->Press();
  StepFrames(1);
  ASSERT_NE(OnScreen(), nullptr);
  WatchToTheEnd();
  EXPECT_TRUE(boostButtons->boosted10Min);
  EXPECT_EQ(BoostButtons::cashMultiplier(), 2);
  // An ad is made ready again, so an empty screen below can be put down to the running doubling
  // and not to a missing ad.
  LoadEverything();
  // Calls the handler itself, since the button is not interactable while the doubling runs.
  boostButtons->DoubleProfit10Mins();
  StepFrames(1);
  EXPECT_EQ(OnScreen(), nullptr);
  EXPECT_EQ(BoostButtons::cashMultiplier(), 2);
}

TEST_F(BoostButtonsTest, WithNoAdReadyAPressChangesNothing) {
  boostButtons->DoubleProfit10Mins();
  StepFrames(2);
  EXPECT_EQ(OnScreen(), nullptr);
  EXPECT_FALSE(boostButtons->boosted10Min);
  EXPECT_EQ(BoostButtons::cashMultiplier(), 1);
}

TEST_F(BoostButtonsTest, TheButtonShowsFromPlayerLevelFiveInTheNextFrame) {
  GameManager::currentPlayLv = 4;
  // Visibility is refreshed by the frame update, so a changed level needs one frame before it
  // shows.
  StepFrames(1);
  EXPECT_FALSE(boostButtons->doubleProfit10MinsBtn->gameObject()->activeSelf());
  GameManager::currentPlayLv = 5;
  StepFrames(1);
  EXPECT_TRUE(boostButtons->doubleProfit10MinsBtn->gameObject()->activeSelf());
}

}  // namespace

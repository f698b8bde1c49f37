// Rewarded ads: which service shows, when the reward arrives, what it dispatches, and what
// happens when nothing is ready or the viewer leaves early.
#include <gtest/gtest.h>

#include "park/ads/ads_fixture.h"

namespace {

using platform::AdFormat;
using platform::AdService;

// Starts with the ads loaded and the recorder emptied, so that the events counted come from the
// test's own ad and not from start-up.
class RewardedAdsTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    LoadEverything();
    recorder->heard.clear();
  }
  // Counts the "total_reward" events at service A, the report that goes with a paid reward.
  int TotalRewards() const {
    const auto sent = SentToA();
    return static_cast<int>(std::count(sent.begin(), sent.end(), "total_reward"));
  }
};

// With both services ready, the mobile-ads one is preferred. The reward comes when the countdown
// ends, while the ad is still on screen; the close callback runs only once the ad is closed.
TEST_F(RewardedAdsTest, TheMobileAdsServicePaysTheCallerOnceAtTheEndOfTheCountdown) {
  int paid = 0;
  int closed = 0;
  ads->ShowRewardedAds([&] { ++paid; }, [&] { ++closed; });
  StepFrames(1);
  ASSERT_NE(OnScreen(), nullptr);
  EXPECT_EQ(OnScreen()->service(), AdService::MobileAds);
  EXPECT_TRUE(ads->isShowingAd);
  // The two steps bracket the end of the countdown: unpaid shortly before it, paid about 0.1 s
  // after it.
  StepSeconds(settings.rewardedSeconds - 0.2);
  EXPECT_EQ(paid, 0);
  StepSeconds(0.3);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(closed, 0);
  OnScreen()->Close();
  StepFrames(2);
  // Closing must not pay a second time.
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads->isShowingAd);
  EXPECT_EQ(TotalRewards(), 1);
}

// A callback passed in takes the place of the event chosen by advertisementType, but the reward is
// still reported to service A.
TEST_F(RewardedAdsTest, ACallersOwnRewardSkipsTheTypedDispatch) {
  ads->advertisementType = AdvertisementType::LevelUp;
  int paid = 0;
  ads->ShowRewardedAds([&] { ++paid; }, nullptr);
  WatchToTheEnd();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Heard(EventKind::LEVEL_UP_REWARD_TRIPLED), 0);
  EXPECT_EQ(TotalRewards(), 1);
}

// A request method of the manager and the one event its reward should raise.
struct TypedCase {
  void (AdvertisementManager::*request)();
  EventKind event;
};

class TypedRewardTest : public RewardedAdsTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedRewardTest, ATypedRequestRaisesItsEventOnce) {
  (ads->*GetParam().request)();
  WatchToTheEnd();
  EXPECT_EQ(Heard(GetParam().event), 1);
  // The recorder was emptied in SetUp, so a size of 1 shows that no other event came along.
  EXPECT_EQ(recorder->heard.size(), 1u);
  EXPECT_EQ(TotalRewards(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Types, TypedRewardTest,
    ::testing::Values(TypedCase{&AdvertisementManager::ShowRewardedAdToTrippleLevelUp,
                                EventKind::LEVEL_UP_REWARD_TRIPLED},
                      TypedCase{&AdvertisementManager::ShowRewardedAdToTripplePassiveIncome,
                                EventKind::PASSIVE_INCOME_TRIPLED},
                      TypedCase{&AdvertisementManager::ShowRewardedAdToDoubleProfitFor10Mins,
                                EventKind::PROFIT_DOUBLED_10MINS},
                      TypedCase{&AdvertisementManager::ShowRewardedAdDrone,
                                EventKind::DRONE_AD_WATCHED}));

// Without a callback the type set beforehand decides the reward, just as in the typed request
// methods.
TEST_F(RewardedAdsTest, ACallerSettingTheTypeAndPassingNoCallbackIsPaidByItsEvent) {
  ads->advertisementType = AdvertisementType::Drone;
  ads->ShowRewardedAds(nullptr, nullptr);
  WatchToTheEnd();
  EXPECT_EQ(Heard(EventKind::DRONE_AD_WATCHED), 1);
}

// This type pays through the roundBoosterVideoWatched callback instead of an event. The type is
// still set after the payment, so the next request without a callback would find it.
TEST_F(RewardedAdsTest, TheRoundBoosterRewardRaisesNoEventButReportsTotalReward) {
  int watched = 0;
  ads->roundBoosterVideoWatched = [&] { ++watched; };
  ads->ShowRewardedAdToActivateRoundBooster();
  WatchToTheEnd();
  EXPECT_EQ(watched, 1);
  EXPECT_TRUE(recorder->heard.empty());
  EXPECT_EQ(TotalRewards(), 1);
  EXPECT_EQ(ads->advertisementType, AdvertisementType::RoundBooster);
}

TEST_F(RewardedAdsTest, ClosingEarlyPaysNothingAndStillRunsTheCloseCallback) {
  int paid = 0;
  int closed = 0;
  ads->ShowRewardedAds([&] { ++paid; }, [&] { ++closed; });
  StepSeconds(2.0);
  ASSERT_TRUE(OnScreen()->Close());
  // Runs past the moment the countdown would have ended, so that a reward arriving after the early
  // close would be noticed.
  StepSeconds(settings.rewardedSeconds);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(TotalRewards(), 0);
  EXPECT_EQ(AdvertisementManager::_totalAdsCount, 1);  // counted when shown
}

TEST_F(RewardedAdsTest, AfterUseTheMobileAdsRewardedAdReloadsSixSecondsLater) {
  ads->ShowRewardedAds([] {}, nullptr);
  WatchToTheEnd();
  // The used ad cannot be shown again, and it stays that way until the reload is done: still false
  // at 5.8 s, true at 7.2 s.
  EXPECT_FALSE(ads->rewardBasedVideo1->CanShowAd());
  StepSeconds(5.8);
  EXPECT_FALSE(ads->rewardBasedVideo1->CanShowAd());
  StepSeconds(1.4);  // 6 s, then the one-second load
  ASSERT_NE(ads->rewardBasedVideo1, nullptr);
  EXPECT_TRUE(ads->rewardBasedVideo1->CanShowAd());
}

class MediationRewardedTest : public RewardedAdsTest {
 protected:
  // With no mobile-ads fill, rewarded ads can only come from mediation.
  MediationRewardedTest() { settings.mobileAdsFill.fill(0.0f); }
};

TEST_F(MediationRewardedTest, TheMediationRewardArrivesAQuarterSecondAfterTheCountdown) {
  ASSERT_TRUE(ads->IsVideoAvailable());
  int paid = 0;
  ads->ShowRewardedAdToTrippleLevelUp();
  // Set after the request, this callback runs alongside the typed event, whereas one passed to
  // ShowRewardedAds replaces the event.
  ads->onAdResult = [&] { ++paid; };
  StepFrames(1);
  ASSERT_NE(OnScreen(), nullptr);
  EXPECT_EQ(OnScreen()->service(), AdService::Mediation);
  // The countdown is over by 0.1 s and nothing is paid yet. Another 0.25 s takes the clock past
  // the quarter-second delay, and the callback and the event both arrive.
  StepSeconds(settings.rewardedSeconds + 0.1);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Heard(EventKind::LEVEL_UP_REWARD_TRIPLED), 0);
  StepSeconds(0.25);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Heard(EventKind::LEVEL_UP_REWARD_TRIPLED), 1);
}

TEST_F(MediationRewardedTest, AfterUseTheMediationRewardedAdReloadsThreeSecondsLater) {
  ads->ShowRewardedAds([] {}, nullptr);
  WatchToTheEnd();
  EXPECT_FALSE(ads->IsVideoAvailable());
  // A 3 s wait and a one-second load make 4 s: not ready after 3.9 s, ready after 4.2 s.
  StepSeconds(3.9);
  EXPECT_FALSE(ads->IsVideoAvailable());
  StepSeconds(0.3);
  EXPECT_TRUE(ads->IsVideoAvailable());
}

// Neither service fills a request, so a rewarded request finds nothing to show.
class NothingReadyTest : public RewardedAdsTest {
 protected:
  NothingReadyTest() {
    settings.mobileAdsFill.fill(0.0f);
    settings.mediationFill.fill(0.0f);
  }
};

// A request with nothing ready still stores its callbacks. The second one replaces both, its null
// close callback included, so calling onAdResult by hand reaches only the second caller.
TEST_F(NothingReadyTest, CallbacksAreReplacedButNeverRun) {
  EXPECT_FALSE(ads->IsVideoAvailable());
  int first = 0;
  int second = 0;
  ads->ShowRewardedAds([&] { ++first; }, [&] { ++first; });
  ads->ShowRewardedAds([&] { ++second; }, nullptr);
  StepSeconds(10.0);
  EXPECT_EQ(OnScreen(), nullptr);
  EXPECT_EQ(first + second, 0);
  ASSERT_TRUE(ads->onAdResult);
  EXPECT_FALSE(ads->onAdClose);
  ads->onAdResult();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(AdvertisementManager::_totalAdsCount, 0);
  EXPECT_FALSE(ads->isShowingAd);
}

class DisplayFailureTest : public RewardedAdsTest {
 protected:
  DisplayFailureTest() { settings.displayFailureRate = 1.0f; }
};

TEST_F(DisplayFailureTest, AnAdThatFailsToDisplayPaysNothingAndFreesTheScreen) {
  int paid = 0;
  ads->ShowRewardedAds([&] { ++paid; }, nullptr);
  // The flag is raised on the request, before the display is tried, so a failed display has to
  // clear it.
  EXPECT_TRUE(ads->isShowingAd);
  StepFrames(2);
  EXPECT_FALSE(ads->isShowingAd);
  EXPECT_EQ(OnScreen(), nullptr);
  // Steps beyond a whole countdown to show that no reward turns up later either.
  StepSeconds(settings.rewardedSeconds + 1.0);
  EXPECT_EQ(paid, 0);
}

class RewardAtOnceTest : public RewardedAdsTest {
 protected:
  RewardAtOnceTest() { settings.rewardAtOnce = true; }
};

TEST_F(RewardAtOnceTest, TheDevelopmentSwitchPaysAndClosesOnTheNextFrame) {
  int paid = 0;
  int closed = 0;
  ads->ShowRewardedAds([&] { ++paid; }, [&] { ++closed; });
  // Nobody closes the ad here: with rewardAtOnce two frames are enough for the reward, the close
  // callback and an empty screen.
  StepFrames(2);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(OnScreen(), nullptr);
}

}  // namespace

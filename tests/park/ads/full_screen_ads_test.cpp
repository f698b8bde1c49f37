// Interstitials with their order of preference and the 45 s block, the ad-mediation
// interstitial's retry sequence, and the app-open ad on resume.
#include <gtest/gtest.h>

#include "park/ads/ads_fixture.h"

namespace {

using platform::AdFormat;
using platform::AdService;

// Starts with the first ads loaded on both services, so that the order of preference and the block
// decide what shows, not a missing ad.
class InterstitialAdsTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    LoadEverything();
  }
  void CloseWhenAllowed() {
    // Waits 0.1 s beyond the time after which an interstitial may be closed, as Close has to
    // report success here. The two frames let the manager handle the closing.
    StepSeconds(settings.interstitialCloseSeconds + 0.1);
    ASSERT_NE(OnScreen(), nullptr);
    ASSERT_TRUE(OnScreen()->Close());
    StepFrames(2);
  }
};

TEST_F(InterstitialAdsTest, TwoHighInterstitialsWithin45SecondsFallBackToMediation) {
  ads->ShowHighInterstitialAd();
  StepFrames(1);
  ASSERT_NE(OnScreen(), nullptr);
  EXPECT_EQ(OnScreen()->service(), AdService::MobileAds);
  // Showing the mobile-ads interstitial starts the 45 s block.
  EXPECT_TRUE(ads->_FullScreenAdPlaying);
  CloseWhenAllowed();
  // 6 s until the reload plus 1 s of latency, with 0.2 s to spare. The ad must be ready again, or
  // the fallback to mediation would prove nothing about the block.
  StepSeconds(6.0 + 1.2);  // the mobile-ads interstitial is loaded again
  ASSERT_NE(ads->interstitial1, nullptr);
  EXPECT_TRUE(ads->interstitial1->CanShowAd());
  ads->ShowHighInterstitialAd();
  StepFrames(1);
  ASSERT_NE(OnScreen(), nullptr);
  EXPECT_EQ(OnScreen()->service(), AdService::Mediation);
  const auto sent = SentToA();
  // One event per ad shown, in order: the first name belongs to the mobile-ads interstitial, the
  // second to the mediation one.
  EXPECT_EQ(sent, (std::vector<std::string>{"zorvix interstitial", "kora interstitial"}));
}

TEST_F(InterstitialAdsTest, TheBlockEndsOnlyAfterMoreThan45SecondsOfFixedSteps) {
  ads->ShowHighInterstitialAd();
  CloseWhenAllowed();
  // Time already spent since the ad was requested: the wait before closing and two frames of 1/30
  // s. Taking it off puts the next check at 44.9 s and the one after it at 45.1 s, on either side
  // of the limit.
  const double shownFor = settings.interstitialCloseSeconds + 0.1 + 2.0 / 30.0;
  StepSeconds(44.9 - shownFor);
  EXPECT_TRUE(ads->_FullScreenAdPlaying);
  StepSeconds(0.2);
  EXPECT_FALSE(ads->_FullScreenAdPlaying);
  EXPECT_FLOAT_EQ(ads->_FullScreenAdCoolTime, 0.0f);
}

TEST_F(InterstitialAdsTest, ShowInterstitialAdsTriesMediationFirst) {
  ads->ShowInterstitialAds();
  StepFrames(1);
  ASSERT_NE(OnScreen(), nullptr);
  EXPECT_EQ(OnScreen()->service(), AdService::Mediation);
  // A mediation interstitial does not start the 45 s block.
  EXPECT_FALSE(ads->_FullScreenAdPlaying);
}

class MobileOnlyInterstitialTest : public InterstitialAdsTest {
 protected:
  // Entry 1 is the interstitial's fill rate; at 0 the mediation service never has one to fall back
  // on.
  MobileOnlyInterstitialTest() { settings.mediationFill[1] = 0.0f; }
};

TEST_F(MobileOnlyInterstitialTest, ASecondHighInterstitialWithin45SecondsShowsNothing) {
  ads->ShowHighInterstitialAd();
  CloseWhenAllowed();
  // Long enough for the 6 s reload delay and the one-second load, yet far inside the 45 s block.
  StepSeconds(8.0);
  EXPECT_FALSE(ads->IsInterstitialAvailable());
  ads->ShowHighInterstitialAd();
  StepFrames(1);
  EXPECT_EQ(OnScreen(), nullptr);
  // Only the first interstitial was shown, so the second request adds nothing to the count.
  EXPECT_EQ(AdvertisementManager::_totalAdsCount, 1);
}

class InterstitialRetryTest : public AdsFixture {
 protected:
  InterstitialRetryTest() { settings.mediationFill[1] = 0.0f; }
  // Once the service is initialised, so the manager's own handler, which schedules the next
  // load, is heard first.
  void ListenAfterTheManager() {
    StepSeconds(1.0);
    services->mediation()
        .events(AdFormat::Interstitial)
        .onLoadFailed.AddListener([this](const std::string&, const std::string&) {
          // The manager has already handled this failure, so the value read is the delay it chose
          // for the next load.
          delays.push_back(ads->lastInterstitialRetryDelay());
        });
  }
  std::vector<float> delays;
};

TEST_F(InterstitialRetryTest, SevenFailuresBackOffToSixtyFourSecondsAndOneSuccessResets) {
  ListenAfterTheManager();
  // Failures come one second after each load starts: the first load at 3.5 s.
  StepSeconds(2.5 + 1.0 + 2 + 1 + 4 + 1 + 8 + 1 + 16 + 1 + 32 + 1 + 64 + 1 + 0.5);
  // The delay doubles with each failure up to the sixth, 2 to 64 s; the seventh would give 128 but
  // stays at 64. Counting the delays and one second per load, the failures fall at 4.5, 7.5, 12.5,
  // 21.5, 38.5, 71.5 and 136.5 s, and this check runs at 137 s.
  EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64, 64}));
  EXPECT_EQ(ads->retryMediationInterAttempt, 7);
  // The load handler is called by hand while the next load is still waiting. That load fails at
  // 201.5 s, within the 65 s stepped below, and its delay starts again at 2 s.
  ads->OnInterstitialLoadedEvent();
  EXPECT_EQ(ads->retryMediationInterAttempt, 0);
  delays.clear();
  StepSeconds(64.0 + 1.0);
  ASSERT_FALSE(delays.empty());
  EXPECT_EQ(delays.front(), 2.0f);
}

class AppOpenTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    LoadEverything();
  }
};

TEST_F(AppOpenTest, ResumingShowsAReadyAppOpenAdAndReportsIt) {
  ASSERT_TRUE(services->mediation().IsReady(AdFormat::AppOpen, ads->AppOpenAdUnitId));
  // Pausing and then unpausing stands for leaving the app and coming back.
  loop.SendApplicationPause(true);
  loop.SendApplicationPause(false);
  StepFrames(1);
  ASSERT_NE(OnScreen(), nullptr);
  EXPECT_EQ(OnScreen()->format(), AdFormat::AppOpen);
  EXPECT_EQ(AdvertisementManager::_totalAdsCount, 0);  // app-open ads are not counted
  // Outlasts a delayed send to service A, which takes between one and two seconds.
  StepSeconds(2.1);
  EXPECT_EQ(SentToA(), std::vector<std::string>{"ShowAppOpenAd"});
  ASSERT_TRUE(OnScreen()->Close());
  StepFrames(2);
  EXPECT_FALSE(ads->isShowingAd);
  // The next app-open load is under way within two frames of closing, without the 6 s wait of the
  // mobile-ads loads.
  EXPECT_EQ(services->mediation().state(AdFormat::AppOpen), platform::AdState::Loading);
}

TEST_F(AppOpenTest, NoAppOpenAdOverAShowingAd) {
  ads->ShowRewardedAds([] {}, nullptr);
  StepFrames(1);
  ASSERT_TRUE(services->mediation().IsReady(AdFormat::AppOpen, ads->AppOpenAdUnitId));
  loop.SendApplicationPause(true);
  loop.SendApplicationPause(false);
  StepFrames(1);
  ASSERT_NE(OnScreen(), nullptr);
  EXPECT_EQ(OnScreen()->format(), AdFormat::Rewarded);
  // The app-open ad is still ready, so the resume did not use it up behind the rewarded ad.
  EXPECT_TRUE(services->mediation().IsReady(AdFormat::AppOpen, ads->AppOpenAdUnitId));
}

class AppOpenDisplayFailureTest : public AppOpenTest {
 protected:
  AppOpenDisplayFailureTest() { settings.displayFailureRate = 1.0f; }
};

TEST_F(AppOpenDisplayFailureTest, AnAppOpenAdThatFailsToDisplayFreesTheScreen) {
  loop.SendApplicationPause(true);
  loop.SendApplicationPause(false);
  // The flag goes up on resume, before the display has been tried; the failure must take it down
  // again, or later ads would be held back.
  EXPECT_TRUE(ads->isShowingAd);
  StepFrames(2);
  EXPECT_EQ(OnScreen(), nullptr);
  EXPECT_FALSE(ads->isShowingAd);
  EXPECT_EQ(services->mediation().state(AdFormat::AppOpen), platform::AdState::Loading);
}

}  // namespace

// Start-up: the install time and ad count, the consent flow deciding whether the mobile-ads
// service starts, isVideoCountMeet, and the counted ads flushed to disk.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/prefs.h"
#include "park/ads/ads_fixture.h"
#include "park/ads/install_time.h"

namespace {

class AdManagerStartTest : public AdsFixture {};

// The test clock moves only when told to, so Now() still equals the moment of the start.
TEST_F(AdManagerStartTest, FirstStartStoresNowAsTheInstallTimeAndCountsNoAds) {
  const std::string stored = engine::Prefs::GetString(AdvertisementManager::kInstallTimeKey);
  EXPECT_EQ(stored, "2026-12-23T05:26:40");  // local time, an hour ahead of UTC
  EXPECT_EQ(ads->installDateTime, engine::DateTime::Now());
  EXPECT_EQ(AdvertisementManager::_totalAdsCount, 0);
  // An hour is well past the ten-minute limit, so the missing ads alone keep the result false.
  clock.Advance(3600.0);
  EXPECT_FALSE(ads->isVideoCountMeet(1));
}

TEST_F(AdManagerStartTest, MediationStartsAtOnceAndTheMobileAdsServiceAfterConsent) {
  // Neither service is up until time is stepped, even though the manager has already started.
  EXPECT_FALSE(services->mediation().initialized());
  EXPECT_FALSE(services->mobileAds().initialized());
  StepSeconds(1.0);
  EXPECT_TRUE(services->mediation().initialized());
  EXPECT_TRUE(services->mobileAds().initialized());
}

TEST_F(AdManagerStartTest, FirstLoadsFollowTheStartUpTimings) {
  StepSeconds(0.6 + 3.0 + 0.5);  // initialised at 0.5 s, the loads asked for 3 s later
  EXPECT_EQ(services->mediation().state(platform::AdFormat::Rewarded), platform::AdState::Loading);
  EXPECT_EQ(services->mediation().state(platform::AdFormat::Interstitial),
            platform::AdState::Loading);
  // At 4.1 seconds the mediation loads are under way, while the mobile-ads rewarded object does
  // not exist yet.
  EXPECT_EQ(ads->rewardBasedVideo1, nullptr);
  LoadEverything();
  EXPECT_TRUE(services->mediation().IsReady(platform::AdFormat::Rewarded, ads->mediationRewardID));
  // Asserts that stop the test, unlike the expectations around them, on a missing ad object.
  ASSERT_NE(ads->rewardBasedVideo1, nullptr);
  ASSERT_NE(ads->interstitial1, nullptr);
  EXPECT_TRUE(ads->isBannerLoaded);
  EXPECT_TRUE(ads->isMediationBannerLoaded);
  EXPECT_TRUE(ads->isMRecAdLoaded);
}

struct ConsentCase {
  platform::ConsentAnswer answer;
  bool mobileAdsStarts;
};

class ConsentFlowTest : public AdsFixture, public ::testing::WithParamInterface<ConsentCase> {
 protected:
  // The parameter is already available in the constructor, and the answer has to be set before
  // SetUp starts the consent flow.
  ConsentFlowTest() { settings.consent = GetParam().answer; }
};

// Mediation must come up for both answers; consent decides only about the mobile-ads service. No
// form shows, since the answer is known beforehand.
TEST_P(ConsentFlowTest, OnlyGrantedConsentStartsTheMobileAdsService) {
  StepSeconds(2.0);
  EXPECT_EQ(services->mobileAds().initialized(), GetParam().mobileAdsStarts);
  EXPECT_TRUE(services->mediation().initialized());
  EXPECT_FALSE(services->consent().formShowing());
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentFlowTest,
                         ::testing::Values(ConsentCase{platform::ConsentAnswer::Granted, true},
                                           ConsentCase{platform::ConsentAnswer::Denied, false}));

class AskedConsentTest : public AdsFixture {
 protected:
  AskedConsentTest() { settings.consent = platform::ConsentAnswer::Unknown; }
};

// Five seconds pass without an answer and the service stays off, so waiting does not count as
// consent. The answer is then stored in the prefs as "granted".
TEST_F(AskedConsentTest, TheFormWaitsForTheAnswerAndKeepsIt) {
  StepSeconds(5.0);
  ASSERT_TRUE(services->consent().formShowing());
  EXPECT_FALSE(services->mobileAds().initialized());
  services->consent().AnswerForm(true);
  StepSeconds(1.0);
  EXPECT_TRUE(services->mobileAds().initialized());
  EXPECT_EQ(engine::Prefs::GetString(platform::ConsentService::kAnswerKey), "granted");
}

// Ads counted so far, seconds since the install, the argument to isVideoCountMeet and the result
// expected.
struct CountCase {
  int ads;
  double seconds;
  int param;
  bool met;
};

class VideoCountTest : public AdsFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(VideoCountTest, NeedsTheAdsAndMoreThanTenMinutes) {
  // Set after start-up, on the static counter the manager reads. The install time is the moment of
  // the start, so the advance below is the install's whole age.
  AdvertisementManager::_totalAdsCount = GetParam().ads;
  clock.Advance(GetParam().seconds);
  EXPECT_EQ(ads->isVideoCountMeet(GetParam().param), GetParam().met);
}

// The cases sit on both limits. Five ads are needed for a param of 1 and ten for 2, so 9 ads with
// 2 fail. The age must exceed 600 seconds: 601 passes, 600 does not.
INSTANTIATE_TEST_SUITE_P(Cases, VideoCountTest,
                         ::testing::Values(CountCase{5, 601, 1, true}, CountCase{4, 601, 1, false},
                                           CountCase{5, 600, 1, false}, CountCase{5, 599, 1, false},
                                           CountCase{10, 601, 2, true}, CountCase{9, 601, 2, false},
                                           CountCase{50, 7200, 1, true}));

TEST_F(AdManagerStartTest, EveryShownAdIsCountedAndFlushedToDisk) {
  LoadEverything();
  ads->ShowRewardedAds([] {}, nullptr);
  WatchToTheEnd();
  ads->ShowInterstitialAds();
  EXPECT_EQ(AdvertisementManager::_totalAdsCount, 2);
  // Reads the file itself and not Prefs, which could answer from memory before anything was
  // flushed.
  std::ifstream file(engine::Prefs::filePath());
  // With exceptions turned off, a missing or broken file gives a discarded value, which the
  // is_object assert below catches.
  const nlohmann::json onDisk = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(onDisk.is_object());
  EXPECT_EQ(onDisk["entries"]["sum_count_"]["value"], 2);
}

// A stored install time that cannot be read back is replaced by now and stored again.
class StoredInstallTimeTest : public AdsFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // The value must be stored before the base class continues, so that the manager finds it when it
  // starts.
  void BeforeStart() override {
    engine::Prefs::SetString(AdvertisementManager::kInstallTimeKey, GetParam());
    AdsFixture::BeforeStart();
  }
};

TEST_P(StoredInstallTimeTest, AnUnreadableValueBecomesNow) {
  EXPECT_EQ(engine::Prefs::GetString(AdvertisementManager::kInstallTimeKey), "2026-12-23T05:26:40");
  EXPECT_EQ(ads->installDateTime, engine::DateTime::Now());
}

// Among these are a day that does not exist, a blank in place of the T, hour 24 and a trailing Z.
// The parser takes none of them, however close they come to the stored form.
INSTANTIATE_TEST_SUITE_P(Unreadable, StoredInstallTimeTest,
                         ::testing::Values("12/24/2026 3:53:18 PM", "", "2026-02-30T10:00:00",
                                           "2026-12-24 15:53:18", "2026-12-24T24:00:00",
                                           "2026-12-24T15:53:18Z"));

class EarlierInstallTest : public AdsFixture {
 protected:
  void BeforeStart() override {
    // Ten minutes before the fixture's start at 05:26:40, hence the 600 seconds expected below.
    engine::Prefs::SetString(AdvertisementManager::kInstallTimeKey, "2026-12-23T05:16:40");
    AdsFixture::BeforeStart();
  }
};

TEST_F(EarlierInstallTest, AStoredInstallTimeIsReadBackAndKept) {
  EXPECT_EQ(engine::Prefs::GetString(AdvertisementManager::kInstallTimeKey), "2026-12-23T05:16:40");
  EXPECT_DOUBLE_EQ(ads->GetInstallTimeSeconds(), 600.0);
  AdvertisementManager::_totalAdsCount = 5;
  // Five ads are enough, but an age of exactly 600 seconds is not; one more second tips it.
  EXPECT_FALSE(ads->isVideoCountMeet(1));
  clock.Advance(1.0);
  EXPECT_TRUE(ads->isVideoCountMeet(1));
}

// Covers the first and last second of years 1 to 9999, the second before the Unix epoch and a leap
// day. Formatting the parsed value must give the same text again.
TEST(InstallTimeText, FormatsAndParsesBackEveryInstant) {
  for (const char* text : {"0001-01-01T00:00:00", "1969-12-31T23:59:59", "2024-02-29T12:00:00",
                           "9999-12-31T23:59:59"}) {
    auto parsed = install_time::Parse(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(install_time::Format(*parsed), text);
  }
}

}  // namespace

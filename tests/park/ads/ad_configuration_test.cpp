// The service key and ad unit ids come from config.json's "ads" section (the key also from
// its variable) and never reach the log in full, through a whole round of every format;
// a consent-information error still starts the mobile-ads service, a consent-form error
// does not.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "park/ads/ads_fixture.h"

namespace {

constexpr const char* kKey = "ConfiguredMediationKeyForTestsOnlyXYZW";
// Same order as the manager fields listed in KeyAndUnitIdsAreSettings. BeforeStart spells the ids
// again in its JSON, so change both together.
const std::vector<std::string> kUnits = {"unit-rewarded-a1", "unit-inter-b2",  "unit-banner-c3",
                                         "unit-mrec-d4",     "unit-open-e5",   "unit-mob-rew-f6",
                                         "unit-mob-int-g7",  "unit-mob-ban-h8"};

class AdConfigurationTest : public AdsFixture {
 protected:
  // The settings are loaded before the base class continues, so that the key and units are in
  // place when the manager starts.
  void BeforeStart() override {
    // The stream is a temporary: it is closed at the end of this statement, which puts the whole
    // file on disk before Load reads it.
    std::ofstream(dataDir.path() / "config.json") << R"({"ads": {
      "mediation_key": ")" << kKey << R"(",
      "units": {"mediation_rewarded": "unit-rewarded-a1", "mediation_interstitial": "unit-inter-b2",
                "mediation_banner": "unit-banner-c3", "mediation_mrec": "unit-mrec-d4",
                "mediation_app_open": "unit-open-e5", "mobile_ads_rewarded": "unit-mob-rew-f6",
                "mobile_ads_interstitial": "unit-mob-int-g7", "mobile_ads_banner": "unit-mob-ban-h8"}}})";
    engine::Settings::Load(dataDir.path());
    AdsFixture::BeforeStart();
  }
  void TearDown() override {
    // Settings are shared by the whole process, so the key and units would otherwise carry over
    // into later tests.
    engine::Settings::Clear();
    AdsFixture::TearDown();
  }
  // A member, so it exists before SetUp runs and also catches the lines logged during start-up.
  engine::Log::Capture log;
};

TEST_F(AdConfigurationTest, KeyAndUnitIdsAreSettings) {
  EXPECT_EQ(ads->mediationSdkKey, kKey);
  EXPECT_EQ(std::vector<std::string>({ads->mediationRewardID, ads->mediationInterstitalID,
                                      ads->mediationBannerID, ads->mediationNativeID,
                                      ads->AppOpenAdUnitId, ads->rewardMobileAdsIdT1,
                                      ads->interstitalMobileAdsIdT1, ads->bannerAdUnitId}),
            kUnits);
}

TEST_F(AdConfigurationTest, NoLogLineHoldsTheKeyOrAUnitIdInFull) {
  const engine::LogLevel before = engine::Log::minimumLevel();
  // Lets the debug lines through as well, so the search below covers them.
  engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
  LoadEverything();
  ads->ShowRewardedAds([] {}, nullptr);
  WatchToTheEnd();
  ads->ShowHighInterstitialAd();
  StepSeconds(3.2);
  OnScreen()->Close();
  // Called directly, so that a line about a known unit is certain to be logged.
  ads->OnMRecAdLoadFailedEvent(ads->mediationNativeID);
  StepSeconds(8.0);
  // With no entries the loop below would pass without checking anything.
  ASSERT_FALSE(log.entries().empty());
  bool masked = false;
  for (const engine::LogEntry& entry : log.entries()) {
    EXPECT_EQ(entry.message.find(kKey), std::string::npos) << entry.message;
    for (const std::string& unit : kUnits) {
      EXPECT_EQ(entry.message.find(unit), std::string::npos) << entry.message;
    }
    // At least one line must show a masked id; leaving the ids out altogether would pass the
    // searches above.
    masked = masked || entry.message.find("****") != std::string::npos;
  }
  EXPECT_TRUE(masked) << "the ids are named by their last characters";
  // The mask keeps the last four characters: "unit-mrec-d4" becomes "****c-d4".
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, AdvertisementManager::kTag,
                           "OnMRecAdLoadFailedEvent ****c-d4"));
  engine::Log::SetMinimumLevel(before);
}

// Inherits the config file that holds kKey, so both sources are set at once. The override is a
// member and is therefore in place before SetUp loads the settings.
class KeyVariableTest : public AdConfigurationTest {
  testing_support::EnvOverride key{AdvertisementManager::kMediationKeyVariable,
                                   "KeyFromTheVariable"};
};

TEST_F(KeyVariableTest, TheVariableBeatsTheFile) {
  EXPECT_EQ(ads->mediationSdkKey, "KeyFromTheVariable");
}

class ConsentErrorTest : public AdsFixture {
 protected:
  // Set in the constructor because SetUp starts the manager with these settings.
  ConsentErrorTest() { settings.consent = platform::ConsentAnswer::Unknown; }
};

TEST_F(ConsentErrorTest, AnInformationErrorStillStartsTheMobileAdsService) {
  ads->OnConsentInfoUpdated(std::string("the consent server could not be reached"));
  StepSeconds(1.0);
  EXPECT_TRUE(services->mobileAds().initialized());
}

TEST_F(ConsentErrorTest, AFormErrorKeepsTheMobileAdsServiceOff) {
  // Opened after start-up, so it holds just what the call below logs.
  engine::Log::Capture errors;
  ads->OnConsentInfoUpdated(std::nullopt);  // before the information is in: the form refuses
  StepFrames(2);
  EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, AdvertisementManager::kTag, "not updated"));
  EXPECT_FALSE(services->mobileAds().initialized());
}

}  // namespace

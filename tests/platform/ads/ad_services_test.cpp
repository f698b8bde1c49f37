// The stand-in services as the game meets them: notifications on the main loop after a
// latency, fill rates, unit ids, display failures, one full-screen ad at a time, consent
// kept across runs, and a seed that replays the same ads.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "platform/ads/ad_services.h"
#include "platform/ads/ads_plugin.h"
#include "support/loop_fixture.h"

namespace {

using platform::AdFormat;
using platform::AdServices;
using platform::AdSettings;

// Runs the ad services as a game object on a stepped main loop and checks what callers observe:
// events, ad states, ads on screen and consent answers. Start hands the fixture's settings to the
// services, so a test or derived fixture must change them before that call. Initialise then hooks
// counters to one format's mediation events and waits until the service is up. From there a test
// loads, shows and closes ads, stepping simulated time between calls because results arrive on
// later frames. The default settings fix latency at one second and fill every load, which makes
// the outcomes exact.
class AdServicesTest : public testing_support::LoopFixture {
 protected:
  AdServicesTest() {
    // Equal bounds leave no random spread: a load is still pending after 0.9 s and done after 1.1
    // s, and the tests step by those amounts.
    settings.latencyMin = settings.latencyMax = 1.0f;
    settings.mediationFill.fill(1.0f);
    settings.mobileAdsFill.fill(1.0f);
    settings.displayFailureRate = 0.0f;
    settings.seed = 5;
  }
  AdServices* Start() {
    engine::GameObject* object = engine::GameObject::Create("AdServices");
    // The object stays inactive until Configure has run, so the component is activated with the
    // test's settings already in place.
    object->SetActive(false);
    services = object->AddComponent<AdServices>();
    services->Configure(settings);
    object->SetActive(true);
    return services;
  }
  // Initialises the mediation service and counts what it announces for `format`.
  void Initialise(AdFormat format) {
    auto& events = services->mediation().events(format);
    events.onLoaded.AddListener([this](const std::string&) { ++loaded; });
    events.onLoadFailed.AddListener([this](const std::string&, const std::string&) { ++failed; });
    events.onDisplayFailed.AddListener(
        [this](const std::string&, const std::string&) { ++displayFailed; });
    events.onHidden.AddListener([this](const std::string&) { ++hidden; });
    events.onRewardReceived.AddListener([this](const std::string&) { ++rewarded; });
    services->mediation().SetSdkKey("TestKey1234");
    services->mediation().InitializeSdk();
    // Initialisation also takes time on the loop; 0.6 s is enough for it to finish.
    StepSeconds(0.6);
    // A failed ASSERT returns from this helper only, so the calling test would still run on.
    ASSERT_TRUE(services->mediation().initialized());
  }

  AdSettings settings;
  AdServices* services = nullptr;
  int loaded = 0, failed = 0, displayFailed = 0, hidden = 0, rewarded = 0;
};

TEST_F(AdServicesTest, ALoadIsAnnouncedOnTheLoopAfterItsLatency) {
  Start();
  Initialise(AdFormat::Rewarded);
  services->mediation().Load(AdFormat::Rewarded, "unit-r");
  EXPECT_EQ(services->mediation().state(AdFormat::Rewarded), platform::AdState::Loading);
  // 0.9 s falls short of the 1.0 s latency; the next 0.2 s brings the total to 1.1 s and passes
  // it.
  StepSeconds(0.9);
  EXPECT_EQ(loaded, 0);
  StepSeconds(0.2);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(services->mediation().IsReady(AdFormat::Rewarded, "unit-r"));
  // Readiness belongs to the unit id that was loaded, not to the format alone.
  EXPECT_FALSE(services->mediation().IsReady(AdFormat::Rewarded, "another-unit"));
}

TEST_F(AdServicesTest, AShownRewardedAdRewardsThenHides) {
  Start();
  Initialise(AdFormat::Rewarded);
  services->mediation().Load(AdFormat::Rewarded, "unit-r");
  StepSeconds(1.1);
  services->mediation().Show(AdFormat::Rewarded, "unit-r");
  ASSERT_NE(services->fullScreenAd(), nullptr);
  EXPECT_EQ(services->mediation().state(AdFormat::Rewarded), platform::AdState::Showing);
  // Waits out the whole countdown. The reward arrives by itself at its end, but the ad stays up
  // until Close, hence one reward and no hidden event yet.
  StepSeconds(settings.rewardedSeconds + 0.1);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(hidden, 0);
  services->fullScreenAd()->Close();
  EXPECT_EQ(hidden, 1);
  // The hidden event comes inside Close, whereas the full-screen ad is expected to be gone only
  // after one more frame.
  StepFrames(1);
  EXPECT_EQ(services->fullScreenAd(), nullptr);
  EXPECT_EQ(services->mediation().state(AdFormat::Rewarded), platform::AdState::Closed);
}

TEST_F(AdServicesTest, LoadsBeforeInitialisationFail) {
  Start();
  int failures = 0;
  services->mediation()
      .events(AdFormat::Interstitial)
      .onLoadFailed.AddListener([&](const std::string&, const std::string&) { ++failures; });
  services->mediation().Load(AdFormat::Interstitial, "unit-i");
  EXPECT_EQ(failures, 0);  // never inside the call
  StepFrames(1);
  EXPECT_EQ(failures, 1);
}

TEST_F(AdServicesTest, NoServiceKeyNoInitialisation) {
  Start();
  services->mediation().InitializeSdk();
  // Over three times the 0.6 s that is enough when a key is set, so a merely slow start is ruled
  // out.
  StepSeconds(2.0);
  EXPECT_FALSE(services->mediation().initialized());
}

TEST_F(AdServicesTest, ShowingWhatIsNotReadyOrOverAnotherAdFailsToDisplay) {
  Start();
  Initialise(AdFormat::Interstitial);
  // Nothing has been loaded for this unit, so Show reports a display failure, counted a frame
  // later.
  services->mediation().Show(AdFormat::Interstitial, "unit-i");
  StepFrames(1);
  EXPECT_EQ(displayFailed, 1);
  services->mediation().Load(AdFormat::Interstitial, "unit-i");
  services->mediation().Load(AdFormat::AppOpen, "unit-o");
  StepSeconds(1.1);
  services->mediation().Show(AdFormat::AppOpen, "unit-o");
  // Both ads are loaded by now, but the app-open ad already holds the screen. The interstitial is
  // refused and the first ad stays, which the format check below confirms. The counter listens to
  // interstitial events only, so the second failure must be the interstitial's.
  services->mediation().Show(AdFormat::Interstitial, "unit-i");
  StepFrames(1);
  EXPECT_EQ(displayFailed, 2);
  EXPECT_EQ(services->fullScreenAd()->format(), AdFormat::AppOpen);
}

class FillRateTest : public AdServicesTest {
 protected:
  // Runs after the base constructor, replacing its fill of 1.0, and before Start copies the
  // settings to the services through Configure.
  FillRateTest() { settings.mediationFill.fill(0.3f); }
};

TEST_F(FillRateTest, ShareOfFilledLoadsFollowsTheRate) {
  Start();
  Initialise(AdFormat::Interstitial);
  for (int i = 0; i < 400; ++i) {
    services->mediation().Load(AdFormat::Interstitial, "unit-i");
    StepSeconds(1.1);
    if (services->mediation().IsReady(AdFormat::Interstitial, "unit-i")) {
      // A filled ad is shown and closed so that the slot is free to load again in the next round;
      // an unfilled load needs no such step.
      services->mediation().Show(AdFormat::Interstitial, "unit-i");
      StepSeconds(settings.interstitialCloseSeconds + 0.1);
      services->fullScreenAd()->Close();
    }
  }
  // Each load must end in exactly one of the two events, with none lost or counted twice.
  EXPECT_EQ(loaded + failed, 400);
  // At a rate of 0.3, 400 loads give 120 fills on average with a standard deviation of about 9, so
  // the limits lie 30 away, a little over three deviations. The fixed seed keeps the draw the same
  // from run to run.
  EXPECT_GT(loaded, 90);
  EXPECT_LT(loaded, 150);
}

class DisplayFailureRateTest : public AdServicesTest {
 protected:
  DisplayFailureRateTest() { settings.displayFailureRate = 1.0f; }
};

TEST_F(DisplayFailureRateTest, ALoadedAdCanStillFailToDisplay) {
  Start();
  Initialise(AdFormat::Rewarded);
  services->mediation().Load(AdFormat::Rewarded, "unit-r");
  StepSeconds(1.1);
  services->mediation().Show(AdFormat::Rewarded, "unit-r");
  StepFrames(1);
  EXPECT_EQ(displayFailed, 1);
  EXPECT_EQ(services->fullScreenAd(), nullptr);
  // A display failure uses up the loaded ad: the slot returns to NotLoaded and needs a new load
  // before another Show.
  EXPECT_EQ(services->mediation().state(AdFormat::Rewarded), platform::AdState::NotLoaded);
}

TEST_F(AdServicesTest, TheSameSeedReplaysTheSameCreatives) {
  std::vector<std::string> first;
  Start();
  for (int i = 0; i < 6; ++i) {
    first.push_back(services->DrawCreative().sponsor);
  }
  // This is the seventh draw, so the second run must also make six draws before comparing the art
  // seed.
  const uint32_t art = services->DrawCreative().artSeed;
  engine::Destroy(services->gameObject());
  StepFrames(1);  // the copy goes at the end of the frame
  Start();
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(services->DrawCreative().sponsor, first[i]);
  }
  EXPECT_EQ(services->DrawCreative().artSeed, art);
}

TEST_F(AdServicesTest, MobileAdsLoadsHandOverAnAdThatShowsOnce) {
  Start();
  bool ready = false;
  services->mobileAds().Initialize([&](const std::string&) { ready = true; });
  StepSeconds(0.4);
  ASSERT_TRUE(ready);
  std::shared_ptr<platform::MobileAdsFullScreenAd> ad;
  // The callback runs during later loop steps and writes to locals by reference, so those locals
  // must live until the load has come back.
  services->mobileAds().LoadAd(AdFormat::Interstitial, "unit-m", platform::AdRequest{},
                               [&](auto loaded, const std::optional<std::string>& error) {
                                 EXPECT_FALSE(error);
                                 ad = loaded;
                               });
  StepSeconds(1.1);
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->GetResponseInfo().find("unit-m"), std::string::npos);  // never in full
  int closedCount = 0;
  ad->onAdFullScreenContentClosed.AddListener([&] { ++closedCount; });
  ASSERT_TRUE(ad->CanShowAd());
  ad->Show();
  // An ad object is good for one showing; another needs another LoadAd.
  EXPECT_FALSE(ad->CanShowAd());
  // An interstitial refuses to close before its close delay, so the test waits slightly longer
  // than that.
  StepSeconds(settings.interstitialCloseSeconds + 0.1);
  services->fullScreenAd()->Close();
  EXPECT_EQ(closedCount, 1);
}

TEST_F(AdServicesTest, BannersShowOnceLoadedAndNotAfterDestroy) {
  Start();
  services->mobileAds().Initialize(nullptr);
  StepSeconds(0.4);
  auto banner = services->mobileAds().CreateBanner(
      "unit-b", platform::AdSize::AnchoredAdaptiveFullWidth(), platform::AdPosition::Bottom);
  int loadedBanners = 0;
  banner->onBannerAdLoaded.AddListener([&] { ++loadedBanners; });
  banner->LoadAd(platform::AdRequest{});
  // LoadAd only starts the request. The banner appears by itself once loaded, without a call to
  // Show.
  EXPECT_FALSE(services->visibleBanner());
  StepSeconds(1.1);
  EXPECT_EQ(loadedBanners, 1);
  ASSERT_TRUE(services->visibleBanner());
  banner->Hide();
  EXPECT_FALSE(services->visibleBanner());
  // Without this Show the banner would still be hidden, and the last check would pass whatever
  // Destroy did.
  banner->Show();
  banner->Destroy();
  EXPECT_FALSE(services->visibleBanner());
}

class ConsentTest : public AdServicesTest {
 protected:
  // Asks for the form from inside the update's callback, because a form requested before the
  // information has arrived ends in an error. The half second covers both steps.
  void UpdateThenShowForm() {
    services->consent().RequestInfoUpdate({}, [this](const std::optional<std::string>& error) {
      EXPECT_FALSE(error);
      services->consent().LoadAndShowFormIfRequired(
          [this](const std::optional<std::string>& error) {
            formError = error;
            // Counts completed requests, not forms seen: the callback also runs when no form was
            // needed.
            ++dismissed;
          });
    });
    StepSeconds(0.5);
  }
  std::optional<std::string> formError;
  int dismissed = 0;
};

TEST_F(ConsentTest, TheFormIsShownOnceAndItsAnswerKept) {
  Start();
  UpdateThenShowForm();
  ASSERT_TRUE(services->consent().formShowing());
  // While the form is open there is no answer yet, so neither the plugin nor the service may treat
  // consent as given.
  EXPECT_FALSE(platform::AdsPlugin::IsConsentRecorded());
  EXPECT_FALSE(services->consent().CanRequestAds());
  services->consent().AnswerForm(true);
  StepFrames(1);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(formError);
  EXPECT_TRUE(services->consent().CanRequestAds());
  EXPECT_TRUE(platform::AdsPlugin::IsConsentRecorded());
  // The second pass finds the stored answer: the callback runs again, taking the count to 2, but
  // no form opens.
  UpdateThenShowForm();
  EXPECT_FALSE(services->consent().formShowing());
  EXPECT_EQ(dismissed, 2);
}

TEST_F(ConsentTest, TheFormBeforeTheInformationUpdateIsAnError) {
  Start();
  services->consent().LoadAndShowFormIfRequired(
      [this](const std::optional<std::string>& error) { formError = error; });
  StepFrames(1);
  EXPECT_TRUE(formError);
  EXPECT_FALSE(services->consent().formShowing());
}

TEST_F(ConsentTest, ThePluginsAnswerIsTheServicesAnswer) {
  Start();
  // An answer recorded through the plugin, even a refusal, counts as answered: the service shows
  // no form and reads the same stored value.
  platform::AdsPlugin::RecordConsent(false);
  UpdateThenShowForm();
  EXPECT_FALSE(services->consent().formShowing());
  EXPECT_FALSE(services->consent().CanRequestAds());
  EXPECT_EQ(engine::Prefs::GetString(platform::ConsentService::kAnswerKey), "denied");
}

class ConsentAheadTest : public ConsentTest {
 protected:
  // Must be set before Start, which passes the settings on.
  ConsentAheadTest() { settings.consent = platform::ConsentAnswer::Granted; }
};

TEST_F(ConsentAheadTest, AnAnswerGivenAheadShowsNoFormAndIsStored) {
  Start();
  UpdateThenShowForm();
  EXPECT_FALSE(services->consent().formShowing());
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(services->consent().CanRequestAds());
  EXPECT_EQ(engine::Prefs::GetString(platform::ConsentService::kAnswerKey), "granted");
}

TEST_F(ConsentAheadTest, UnderAgeOfConsentNoAdsAreRequested) {
  Start();
  // The under-age tag outweighs the granted answer from the settings. Both consent calls also
  // accept a null callback.
  services->consent().RequestInfoUpdate({.tagForUnderAgeOfConsent = true}, nullptr);
  StepSeconds(0.5);
  services->consent().LoadAndShowFormIfRequired(nullptr);
  StepFrames(1);
  EXPECT_FALSE(services->consent().CanRequestAds());
}

}  // namespace

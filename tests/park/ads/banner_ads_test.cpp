// The banner and the MREC follow the park level: the mobile-ads banner from level 4 once
// loaded, else the ad-mediation banner; the MREC from level 5, hiding the banner.
#include <gtest/gtest.h>

#include "native_ads/native_ads.h"
#include "park/ads/ads_fixture.h"

namespace {

// Starts each test with both services' first loads done. The park level is static, so TearDown
// puts it back to 0; otherwise a level set by one test would pick the banner in the next.
class BannerAdsTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    LoadEverything();
  }
  void TearDown() override {
    GameManager::currentPlayLv = 0;
    AdsFixture::TearDown();
  }
  bool MediationBannerShown() const { return services->mediation().bannerVisible(); }
  // A banner view that does not exist counts as not shown, so the check also holds when nothing
  // has been loaded.
  bool MobileBannerShown() const { return ads->bannerView && ads->bannerView->visible(); }
  bool MRecShown() const { return services->mediation().mrecVisible(); }
};

TEST_F(BannerAdsTest, LoadedBannersStayHiddenUntilAskedAndTheMRecLoadShowsTheBanner) {
  // The MREC's load calls HideMRecAds, which shows the banner: below level 4 the mediation one.
  EXPECT_FALSE(MobileBannerShown());
  EXPECT_TRUE(MediationBannerShown());
  EXPECT_FALSE(MRecShown());
}

// A park level and the banner expected after ShowBanner at that level, one flag for each service.
struct BannerCase {
  int level;
  bool mobile;
  bool mediation;
};

class BannerLevelTest : public BannerAdsTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerLevelTest, ShowBannerPicksTheServiceByParkLevel) {
  // The cases need a loaded mobile-ads banner: without one, level 4 and above would fall back to
  // mediation as well.
  ASSERT_TRUE(ads->isBannerLoaded);
  GameManager::currentPlayLv = GetParam().level;
  ads->ShowBanner();
  EXPECT_EQ(MobileBannerShown(), GetParam().mobile);
  EXPECT_EQ(MediationBannerShown(), GetParam().mediation);
  // One call has to clear the banner whichever service put it up.
  ads->HideBanner();
  EXPECT_FALSE(MobileBannerShown());
  EXPECT_FALSE(MediationBannerShown());
}

// Levels 3 and 4 lie on either side of the switch: 3 still gives the mediation banner, 4 the
// mobile-ads one. Levels 1 and 12 show that the choice holds further away.
INSTANTIATE_TEST_SUITE_P(Levels, BannerLevelTest,
                         ::testing::Values(BannerCase{1, false, true}, BannerCase{3, false, true},
                                           BannerCase{4, true, false},
                                           BannerCase{12, true, false}));

// Level 4 is the last one without an MREC. The request must not take down the banner there, since
// nothing would replace it.
TEST_F(BannerAdsTest, ShowMRecAtLevelFourChangesNothing) {
  GameManager::currentPlayLv = 4;
  ads->ShowBanner();
  ads->ShowMRecAds();
  EXPECT_FALSE(MRecShown());
  EXPECT_TRUE(MobileBannerShown());
}

// Hiding the MREC brings the banner back by itself, and at level 5 that is the mobile-ads one.
TEST_F(BannerAdsTest, ShowMRecFromLevelFiveShowsItAndHidesTheBanner) {
  GameManager::currentPlayLv = 5;
  ads->ShowMRecAds();
  EXPECT_TRUE(MRecShown());
  EXPECT_FALSE(MobileBannerShown());
  EXPECT_FALSE(MediationBannerShown());
  ads->HideMRecAds();
  EXPECT_FALSE(MRecShown());
  EXPECT_TRUE(MobileBannerShown());
}

class NoMRecTest : public BannerAdsTest {
 protected:
  // The fill rates are indexed by ad format; a rate of 0 means the MREC never loads, while the
  // banners still do.
  NoMRecTest() { settings.mediationFill[static_cast<size_t>(platform::AdFormat::MRec)] = 0.0f; }
};

// From level 5 the banner goes away on the request itself, whether or not an MREC is there to take
// its place.
TEST_F(NoMRecTest, ShowMRecAtLevelFiveWithoutAnMRecStillHidesTheBanner) {
  GameManager::currentPlayLv = 5;
  ads->ShowBanner();
  ASSERT_TRUE(MobileBannerShown());
  ads->ShowMRecAds();
  EXPECT_FALSE(MRecShown());
  EXPECT_FALSE(MobileBannerShown());
}

// The load handler is called by hand to act as a late load. The level is still 0, so the banner it
// brings back after HideBanner is the mediation one.
TEST_F(NoMRecTest, AnMRecLoadedLaterShowsTheBanner) {
  EXPECT_FALSE(ads->isMRecAdLoaded);
  ads->HideBanner();
  ads->OnMRecAdLoadedEvent();
  EXPECT_TRUE(ads->isMRecAdLoaded);
  EXPECT_TRUE(MediationBannerShown());
}

// A panel with NativeAds, enabled and disabled the way a popup opens and closes.
class NativeAdsTest : public BannerAdsTest {
 protected:
  // The panel is built inactive so that rootTrans is set before NativeAds is first enabled. A test
  // opens it with SetActive(true) and closes it with SetActive(false).
  NativeAds* Panel(const char* name) {
    engine::GameObject* panel = engine::GameObject::Create(name);
    panel->SetActive(false);
    engine::GameObject* layout = engine::GameObject::Create("Layout", panel->transform());
    auto* native = panel->AddComponent<NativeAds>();
    native->rootTrans = layout->AddComponent<engine::ui::RectTransform>();
    return native;
  }
  void TearDown() override {
    // Both flags are static and outlive the panels, so they are cleared for the next test.
    NativeAds::isShowed = false;
    NativeAds::isNativeAdsEnabled = false;
    BannerAdsTest::TearDown();
  }
};

TEST_F(NativeAdsTest, TheMRecShowsOnePointFiveFiveSecondsAfterThePanelOpens) {
  GameManager::currentPlayLv = 5;
  NativeAds* panel = Panel("Popup");
  panel->gameObject()->SetActive(true);
  // Opening hides the layout and the banner at once; only the MREC waits for the delay.
  EXPECT_FALSE(panel->rootTrans->gameObject()->activeSelf());
  EXPECT_TRUE(NativeAds::isNativeAdsEnabled);
  EXPECT_FALSE(MediationBannerShown());
  // The two steps bracket the 1.55 s delay: at 1.5 s nothing shows, at 1.6 s the MREC does.
  StepSeconds(1.5);
  EXPECT_FALSE(MRecShown());
  StepSeconds(0.1);
  EXPECT_TRUE(MRecShown());
  EXPECT_TRUE(NativeAds::isShowed);
  panel->gameObject()->SetActive(false);
  EXPECT_FALSE(MRecShown());
  EXPECT_TRUE(MobileBannerShown());
  EXPECT_FALSE(NativeAds::isShowed);
}

TEST_F(NativeAdsTest, ClosingWithinTheDelayShowsNoMRecAndRestoresTheBanner) {
  GameManager::currentPlayLv = 5;
  NativeAds* panel = Panel("Popup");
  panel->gameObject()->SetActive(true);
  StepSeconds(1.0);
  panel->gameObject()->SetActive(false);
  // Time runs on to 3 s after opening, well past 1.55 s, so a delayed show that outlived the panel
  // would be seen here.
  StepSeconds(2.0);
  EXPECT_FALSE(MRecShown());
  EXPECT_TRUE(MobileBannerShown());
}

TEST_F(NativeAdsTest, TwoOpenPanelsShowTheMRecOnceAndClosingEitherHidesIt) {
  GameManager::currentPlayLv = 5;
  NativeAds* first = Panel("First");
  NativeAds* second = Panel("Second");
  first->gameObject()->SetActive(true);
  StepSeconds(1.0);
  second->gameObject()->SetActive(true);
  StepSeconds(0.6);
  ASSERT_TRUE(MRecShown());
  services->mediation().HideMRec();  // were the second panel to show it again, it would be back
  StepSeconds(1.0);
  EXPECT_FALSE(MRecShown());
  services->mediation().ShowMRec();
  second->gameObject()->SetActive(false);
  EXPECT_FALSE(MRecShown());
}

// Opening a panel hides the banner at level 4 too, where no MREC follows, so the screen stays
// without either.
TEST_F(NativeAdsTest, AtLevelFourTheBannerHidesAndNoMRecShows) {
  GameManager::currentPlayLv = 4;
  ads->ShowBanner();
  NativeAds* panel = Panel("Popup");
  panel->gameObject()->SetActive(true);
  StepSeconds(2.0);
  EXPECT_FALSE(MobileBannerShown());
  EXPECT_FALSE(MediationBannerShown());
  EXPECT_FALSE(MRecShown());
}

}  // namespace

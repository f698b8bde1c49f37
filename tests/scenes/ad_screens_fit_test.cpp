// What the ad services draw fits a 540 × 960 phone under every theme option: the consent
// form, a rewarded ad with its countdown and with the question about leaving early, an
// interstitial, an app-open ad, the banner and the MREC — no text spilling out of its
// rectangle, nothing off the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "platform/ads/ad_services.h"
#include "scenes/game_content.h"
#include "scenes/headless_gallery.h"
#include "scenes/ui_fit_checks.h"

namespace {

using platform::AdFormat;
using namespace testing_support::ui_fit;

// A label handed to the headless scene in the fixture's constructor. No check below reads it back.
constexpr const char* kScene = "ad screens";

// Builds a fresh scene for each entry of kOptions. The palette and the text scale go into Prefs
// first, so they are already in place when the scene and the ad services start.
class AdScreensFitTest : public ::testing::TestWithParam<ThemeOptions> {
 protected:
  AdScreensFitTest() {
    engine::Prefs::Open({});
    engine::Prefs::SetString(ThemeOptions::kPaletteKey, GetParam().palette);
    engine::Prefs::SetString(ThemeOptions::kTextScaleKey, GetParam().textScale);
    screen_ = std::make_unique<testing_support::HeadlessScene>(
        glm::ivec2{540, 960}, kScene, [](engine::Scene&) { StartServices(); });
    services_ = platform::AdServices::Instance();
  }
  ~AdScreensFitTest() override {
    // The scene goes before the preferences are wiped, so nothing in it outlives the options it
    // was built with. The wipe keeps one option's palette and text scale from reaching the next.
    screen_.reset();
    engine::Prefs::DeleteAll();
  }

  static void StartServices() {
    platform::AdSettings settings;
    // Every request is filled, none fails to display, and the latency is exactly 0.5 s. That is
    // why the 0.6 s waits in the tests are long enough for an answer.
    settings.mediationFill.fill(1.0f);
    settings.latencyMin = settings.latencyMax = 0.5f;
    settings.displayFailureRate = 0.0f;
    engine::GameObject* object = engine::GameObject::Create("AdServices");
    // The object stays inactive until the settings and the UI folder are set, so the component is
    // never switched on half configured.
    object->SetActive(false);
    auto* services = object->AddComponent<platform::AdServices>();
    services->Configure(settings);
    services->uiFolder = scenes::ContentFolder() / "ui";
    object->SetActive(true);
  }

  void StepSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, as the cast alone would cut 35.999 down to 35.
    screen_->Step(static_cast<int>(seconds / testing_support::HeadlessScene::kFrame + 0.5));
  }
  engine::GameObject* AdsCanvas() {
    for (const auto& root : screen_->loop().scenes().persistentScene().roots()) {
      if (root->name == "Ads Canvas") {
        return root.get();
      }
    }
    return nullptr;
  }
  void ExpectFits(const std::string& what) {
    engine::GameObject* canvas = AdsCanvas();
    ASSERT_NE(canvas, nullptr);
    // An empty canvas would pass both checks below, as it has no text to spill and nothing to lie
    // off the screen.
    EXPECT_GT(canvas->transform()->childCount(), 0u) << what << ": nothing drawn";
    EXPECT_EQ(SpillingTexts(canvas), std::vector<std::string>{})
        << what << ", " << Describe(GetParam());
    EXPECT_EQ(OffScreen(canvas), std::vector<std::string>{})
        << what << ", " << Describe(GetParam());
  }
  // Loads and shows one full-screen ad of the ad-mediation service.
  void Show(AdFormat format) {
    services_->mediation().Load(format, "unit");
    StepSeconds(0.6);
    services_->mediation().Show(format, "unit");
    StepSeconds(0.1);
    ASSERT_NE(services_->fullScreenAd(), nullptr);
  }
  // Needs a full-screen ad on display, since the pointer is used unchecked. The last 0.1 s lets
  // the closing take effect before the next ad is loaded.
  void CloseWhenAllowed() {
    StepSeconds(6.0);
    services_->fullScreenAd()->Close();
    StepSeconds(0.1);
  }

  std::unique_ptr<testing_support::HeadlessScene> screen_;
  platform::AdServices* services_ = nullptr;
};

TEST_P(AdScreensFitTest, TheConsentFormFits) {
  // The form is requested from inside the update's callback, so it can only appear once the update
  // has answered.
  services_->consent().RequestInfoUpdate({}, [this](const std::optional<std::string>&) {
    services_->consent().LoadAndShowFormIfRequired(nullptr);
  });
  StepSeconds(0.6);
  ASSERT_TRUE(services_->consent().formShowing());
  ExpectFits("the consent form");
}

TEST_P(AdScreensFitTest, EveryAdFits) {
  services_->mediation().SetSdkKey("FitTestKey");
  services_->mediation().InitializeSdk();
  StepSeconds(0.6);
  services_->mediation().CreateBanner("banner", platform::AdPosition::BottomCenter);
  services_->mediation().ShowBanner();
  StepSeconds(0.6);
  ExpectFits("the banner");
  // Nothing hides the banner first, so this check covers the canvas with both requested.
  services_->mediation().CreateMRec("mrec", platform::AdPosition::BottomCenter);
  services_->mediation().ShowMRec();
  StepSeconds(0.6);
  ExpectFits("the MREC");
  Show(AdFormat::Rewarded);
  ExpectFits("a rewarded ad counting down");
  // Pausing brings up the question. The ad is resumed before the six-second wait that precedes
  // closing.
  services_->fullScreenAd()->SetPaused(true);
  StepSeconds(0.1);
  ExpectFits("the question about leaving early");
  services_->fullScreenAd()->SetPaused(false);
  CloseWhenAllowed();
  Show(AdFormat::Interstitial);
  ExpectFits("an interstitial");
  CloseWhenAllowed();
  Show(AdFormat::AppOpen);
  ExpectFits("an app-open ad");
}

// The suffix joins palette and text scale. Each pair must be unique and use only letters, digits
// and underscores, or GoogleTest rejects the name.
INSTANTIATE_TEST_SUITE_P(Options, AdScreensFitTest, ::testing::ValuesIn(kOptions),
                         [](const auto& info) {
                           return info.param.palette + "_" + info.param.textScale;
                         });

}  // namespace

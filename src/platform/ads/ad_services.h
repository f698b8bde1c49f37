#pragma once
// The phone's ad services, standing in on the desktop: the ad-mediation service, the
// mobile-ads service and the consent service, one of each for the whole run, and the one
// place a full-screen ad is shown at a time. Every notification of the services is
// delivered from this component's Update, on the main thread, after the call that caused
// it has returned; the services run on unscaled time, as a phone's do under a paused game.
//
//   platform::AdServices* services = platform::AdServices::Instance();
//   services->mediation().Load(AdFormat::Rewarded, unitId);
//
// With `uiFolder` set, what the services show is drawn by an AdScreen on a canvas above
// the game's (see ad_screen.h); without it (unit tests) ads are only state.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/ad_settings.h"
#include "platform/ads/consent_service.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/ads/mobile_ads.h"

namespace platform {

class AdServices : public engine::Component {
 public:
  static constexpr const char* kTag = "[AdServices]";

  static AdServices* Instance() { return instance_; }

  // --- Fields the scene sets ---
  // The folder of UI templates the ads are drawn from; empty: nothing is drawn.
  std::filesystem::path uiFolder;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  const AdSettings& settings() const { return settings_; }
  AdMediation& mediation() { return *mediation_; }
  MobileAds& mobileAds() { return *mobileAds_; }
  ConsentService& consent() { return *consent_; }

  // --- For the services ---
  // Runs `call` on the next Update: how a notification reaches the main thread.
  void Post(std::function<void()> call);
  float DrawLatency();
  bool DrawChance(float rate);
  AdCreative DrawCreative();
  // The ad now on screen, or null.
  FullScreenAd* fullScreenAd() { return fullScreen_.get(); }
  // Puts `ad` on screen; false (and nothing shown) while another is there.
  bool ShowFullScreen(std::unique_ptr<FullScreenAd> ad);
  // A full-screen ad or the consent form is up: on a phone the game hears no touch then.
  bool coversScreen() const { return fullScreen_ != nullptr || consent_->formShowing(); }
  // The banner and the MREC on screen, if any: the creative each shows.
  std::optional<AdCreative> visibleBanner() const;
  std::optional<AdCreative> visibleMRec() const;

  // --- Test hooks ---
  // Settings to use instead of the configured ones; call before the object is active.
  void Configure(AdSettings settings) { configured_ = std::move(settings); }

 private:
  static inline AdServices* instance_ = nullptr;
  float DrawUnit();

  // --- Runtime state ---
  std::optional<AdSettings> configured_;
  AdSettings settings_;
  std::mt19937 random_;
  std::unique_ptr<ConsentService> consent_;
  std::unique_ptr<AdMediation> mediation_;
  std::unique_ptr<MobileAds> mobileAds_;
  std::unique_ptr<FullScreenAd> fullScreen_;
  std::vector<std::function<void()>> posted_;
  uint64_t shownCount_ = 0;
};

}  // namespace platform

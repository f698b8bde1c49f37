#pragma once
// Stand-in for the mobile-ads service: initialise with a completion, then load interstitial
// and rewarded ads (the completion hands over the ad or an error) and create banners. It
// serves no MREC and no app-open ad.
//
//   mobileAds.Initialize([&](const std::string&) {
//     mobileAds.LoadAd(AdFormat::Interstitial, unitId, AdRequest{}, [&](auto ad, auto error)
//     {...}); banner = mobileAds.CreateBanner(unitId, AdSize::AnchoredAdaptiveFullWidth(),
//     AdPosition::Bottom);
//   });
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/banner_view.h"
#include "platform/ads/mobile_ads_full_screen_ad.h"

namespace platform {

class AdServices;

class MobileAds {
 public:
  using InitDone = std::function<void(const std::string& status)>;
  using LoadDone = std::function<void(std::shared_ptr<MobileAdsFullScreenAd> ad,
                                      const std::optional<std::string>& error)>;

  static constexpr const char* kTag = "[MobileAds]";
  static constexpr float kInitialiseSeconds = 0.3f;

  explicit MobileAds(AdServices& services) : services_(services) {}

  void Initialize(InitDone done);
  bool initialized() const { return initialized_; }

  // An interstitial or rewarded ad; `done` gets the ad, or none and an error.
  void LoadAd(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done);
  // Every banner is drawn as the strip of ad_banner.json at the bottom of the screen,
  // whatever size and position are asked for.
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position);
  // The banner drawn at the bottom, if one is visible.
  std::shared_ptr<BannerView> visibleBanner() const;

  void Step(float dt);

 private:
  struct PendingLoad {
    std::shared_ptr<MobileAdsFullScreenAd> ad;
    AdSlot slot;
    LoadDone done;
  };

  AdServices& services_;

  // --- Runtime state ---
  bool initialising_ = false;
  bool initialized_ = false;
  float initialiseLeft_ = 0.0f;
  InitDone initDone_;
  std::vector<std::unique_ptr<PendingLoad>> loads_;
  std::vector<std::weak_ptr<BannerView>> banners_;
};

}  // namespace platform

#pragma once
// A banner of the mobile-ads service: created (MobileAds::CreateBanner), then loaded; it
// announces the load's outcome on its two signals and is drawn while shown and loaded. A
// destroyed banner is never drawn again.
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "platform/ads/ad_placement.h"
#include "platform/ads/ad_slot.h"
#include "platform/ads/full_screen_ad.h"

namespace platform {

class AdServices;
struct AdRequest {};

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  explicit BannerView(AdServices& services) : services_(services) {}

  engine::Signal<> onBannerAdLoaded;
  engine::Signal<const std::string&> onBannerAdLoadFailed;  // the error

  void LoadAd(const AdRequest& request);
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  void Destroy();

  bool visible() const { return shown_ && !destroyed_ && slot_.ready(); }
  const AdCreative& creative() const { return creative_; }

  void Step(float dt) { slot_.Step(dt); }

 private:
  AdServices& services_;

  // --- Runtime state ---
  AdSlot slot_;
  AdCreative creative_;
  bool shown_ = true;  // a new banner shows itself once loaded, as the service's do
  bool destroyed_ = false;
};

}  // namespace platform

#pragma once
// A loaded interstitial or rewarded ad of the mobile-ads service, handed to the game by the
// load's completion. It can be shown once; after that (or after Destroy) it can no longer be
// shown. Closing and failing to display are announced on its two signals; a rewarded ad's
// reward goes to the callback given to Show.
//
//   mobileAds.LoadAd(AdFormat::Rewarded, unitId, AdRequest{}, [&](auto ad, auto error) {
//     if (ad) { ad->onAdFullScreenContentClosed.AddListener(...); keep = ad; }
//   });
//   if (keep->CanShowAd()) keep->Show([] { /* earned */ });
#include <functional>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "platform/ads/ad_format.h"
#include "platform/ads/full_screen_ad.h"

namespace platform {

class AdServices;

class MobileAdsFullScreenAd : public std::enable_shared_from_this<MobileAdsFullScreenAd> {
 public:
  MobileAdsFullScreenAd(AdServices& services, AdFormat format, std::string unitId,
                        AdCreative creative);

  engine::Signal<> onAdFullScreenContentClosed;
  engine::Signal<const std::string&> onAdFullScreenContentFailed;  // the error

  AdFormat format() const { return format_; }
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  void Show(std::function<void()> userEarnedReward = nullptr);
  void Destroy();
  // Which network filled it, for the logs: never the unit id in full.
  std::string GetResponseInfo() const;

 private:
  void Fail(std::string error);

  AdServices& services_;
  AdFormat format_;
  std::string unitId_;
  AdCreative creative_;

  // --- Runtime state ---
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace platform

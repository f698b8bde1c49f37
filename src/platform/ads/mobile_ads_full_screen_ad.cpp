/*
 * Puts one loaded ad on screen through AdServices and reports the outcome by signal. Show spends
 * the ad, builds the FullScreenAd that is displayed and hands it over; a refusal at any step goes
 * through Fail, which posts the error instead of raising the signal inside Show. The callbacks
 * hold this object weakly, so closing or failing after its last owner let go signals nobody.
 */
#include "platform/ads/mobile_ads_full_screen_ad.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/ads/ad_services.h"
#include "platform/analytics/key_mask.h"

namespace platform {

MobileAdsFullScreenAd::MobileAdsFullScreenAd(AdServices& services, AdFormat format,
                                             std::string unitId, AdCreative creative)
    : services_(services),
      format_(format),
      unitId_(std::move(unitId)),
      creative_(std::move(creative)) {}

void MobileAdsFullScreenAd::Show(std::function<void()> userEarnedReward) {
  if (!CanShowAd()) {
    Fail("the ad was already shown or destroyed");
    return;
  }
  // Set before the failure draw and the hand-over, so an ad that fails to render or finds another
  // on screen is spent too.
  shown_ = true;
  if (services_.DrawChance(services_.settings().displayFailureRate)) {
    Fail("the ad failed to render");
    return;
  }
  auto ad = std::make_unique<FullScreenAd>(format_, AdService::MobileAds, services_.settings(),
                                           creative_);
  ad->onReward = std::move(userEarnedReward);
  // The weak pointer locks only if a shared_ptr owns this object; an ad made on the stack would
  // never signal closing or failure.
  ad->onClosed = [self = weak_from_this()] {
    if (auto alive = self.lock()) {
      alive->onAdFullScreenContentClosed.Invoke();
    }
  };
  if (!services_.ShowFullScreen(std::move(ad))) {
    Fail("another ad is on screen");
  }
}

void MobileAdsFullScreenAd::Destroy() {
  destroyed_ = true;
}

std::string MobileAdsFullScreenAd::GetResponseInfo() const {
  return fmt::format("{{unit: {}, network: simulated, creative: {}}}", MaskKey(unitId_),
                     creative_.sponsor);
}

void MobileAdsFullScreenAd::Fail(std::string error) {
  engine::Log::Warning("[MobileAds]", "{} ad not shown: {}", AdFormatName(format_), error);
  services_.Post([self = weak_from_this(), error = std::move(error)] {
    if (auto alive = self.lock()) {
      alive->onAdFullScreenContentFailed.Invoke(error);
    }
  });
}

}  // namespace platform

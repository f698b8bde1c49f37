/*
 * Loads a banner through its slot and reports the outcome by signal, from a later step or posted
 * call rather than inside LoadAd. Callbacks hold the banner weakly, so a pending load neither
 * keeps it alive nor touches it once gone.
 */
#include "platform/ads/banner_view.h"

#include "platform/ads/ad_services.h"

namespace platform {

void BannerView::LoadAd(const AdRequest&) {
  if (destroyed_) {
    return;
  }
  if (!services_.mobileAds().initialized()) {
    services_.Post([self = weak_from_this()] {
      if (auto alive = self.lock()) {
        alive->onBannerAdLoadFailed.Invoke("the service is not initialised");
      }
    });
    return;
  }
  creative_ = services_.DrawCreative();
  const bool fills =
      services_.DrawChance(services_.settings().Fill(AdService::MobileAds, AdFormat::Banner));
  slot_.StartLoad(services_.DrawLatency(), fills,
                  [self = weak_from_this()](const std::optional<std::string>& error) {
                    auto alive = self.lock();
                    // The banner may have been released or destroyed while the load was on its
                    // way; neither signal fires then.
                    if (!alive || alive->destroyed_) {
                      return;
                    }
                    if (error) {
                      alive->onBannerAdLoadFailed.Invoke(*error);
                    } else {
                      alive->onBannerAdLoaded.Invoke();
                    }
                  });
}

void BannerView::Destroy() {
  destroyed_ = true;
  slot_.Clear();
}

}  // namespace platform

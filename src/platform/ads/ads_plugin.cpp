/*
 * Bridges static calls to the stored consent answer, which needs no running services, and to the
 * banners of both services, which are hidden only while an AdServices instance exists.
 */
#include "platform/ads/ads_plugin.h"

#include "platform/ads/ad_services.h"

namespace platform {

bool AdsPlugin::IsConsentRecorded() {
  return ConsentService::StoredAnswer() != ConsentAnswer::Unknown;
}

void AdsPlugin::RecordConsent(bool granted) {
  ConsentService::StoreAnswer(granted ? ConsentAnswer::Granted : ConsentAnswer::Denied);
}

void AdsPlugin::HideBanner() {
  AdServices* services = AdServices::Instance();
  if (services == nullptr) {
    return;
  }
  services->mediation().HideBanner();
  if (auto banner = services->mobileAds().visibleBanner()) {
    banner->Hide();
  }
}

}  // namespace platform

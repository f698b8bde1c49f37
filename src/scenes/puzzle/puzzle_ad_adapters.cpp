/*
 * Forwards the puzzle's banner, medium-rectangle and consent calls to the park's ad manager and
 * the ads plugin, keeping no state of its own.
 */
#include "scenes/puzzle/puzzle_ad_adapters.h"

#include "park/ads/advertisement_manager.h"
#include "platform/ads/ads_plugin.h"

namespace scenes::puzzle {

// The instance is looked up on each call; with none present the request is dropped.
void ParkAdDisplay::ShowBanner() {
  if (AdvertisementManager::Instance != nullptr) {
    AdvertisementManager::Instance->ShowBanner();
  }
}

void ParkAdDisplay::HideMRecAds() {
  if (AdvertisementManager::Instance != nullptr) {
    AdvertisementManager::Instance->HideMRecAds();
  }
}

void PluginConsentGateway::HideBanner() {
  platform::AdsPlugin::HideBanner();
}

bool PluginConsentGateway::IsConsentRecorded() const {
  return platform::AdsPlugin::IsConsentRecorded();
}

void PluginConsentGateway::RecordConsent(bool granted) {
  platform::AdsPlugin::RecordConsent(granted);
}

}  // namespace scenes::puzzle

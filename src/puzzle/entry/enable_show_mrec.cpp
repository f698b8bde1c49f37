/*
 * Asks the advertisement manager, when there is one, to show or hide the medium rectangle as this
 * component is enabled or disabled.
 */
#include "puzzle/entry/enable_show_mrec.h"

#include "park/ads/advertisement_manager.h"
#include "park/core/game_manager.h"

void EnableShowMREC::OnEnable() {
  if (AdvertisementManager::Instance != nullptr && GameManager::currentPlayLv > kAboveParkLevel) {
    AdvertisementManager::Instance->ShowMRecAds();
  }
}

// Hiding has no level test, so the request goes out at level 4 or below too.
void EnableShowMREC::OnDisable() {
  if (AdvertisementManager::Instance != nullptr) {
    AdvertisementManager::Instance->HideMRecAds();
  }
}

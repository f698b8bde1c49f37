/*
 * Ties the banner and the MREC to the panel's life: enabling starts a delayed routine that ends in
 * ShowNative, and disabling undoes both. The manager may be absent at each step. The shown mark is
 * static, so panels share it until one is disabled.
 */
#include "native_ads/native_ads.h"

#include "engine/core/game_object.h"
#include "park/ads/advertisement_manager.h"

void NativeAds::Awake() {
  if (engine::ui::RectTransform* root = rootTrans.get()) {
    root->gameObject()->SetActive(false);
  }
  if (engine::ui::Image* rating = rateImage.get()) {
    rateMat = rating->color();
  }
  isNativeAdsEnabled = true;
}

void NativeAds::OnEnable() {
  if (AdvertisementManager::Instance) {
    AdvertisementManager::Instance->HideBanner();
  }
  showing_ = StartRoutine(StartShowNativeAds());
}

void NativeAds::OnDisable() {
  isNativeAdsEnabled = false;
  isShowed = false;
  if (AdvertisementManager::Instance) {
    AdvertisementManager::Instance->HideMRecAds();
    AdvertisementManager::Instance->ShowBanner();
  }
  // Closing the panel during the delay must end the wait too, or the MREC would appear after the
  // panel had gone.
  StopRoutine(showing_);
}

void NativeAds::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(rootTrans, img_mainAds, img_icon, t_title, t_des, t_install, t_price, rateImage);
}

void NativeAds::ShowNative() {
  AdvertisementManager* ads = AdvertisementManager::Instance;
  // Loading is tested when the delay ends; the routine does not try again for an MREC that loads
  // later.
  if (!isShowed && ads != nullptr && ads->isMRecAdLoaded) {
    isShowed = true;
    ads->ShowMRecAds();
  }
}

engine::Routine NativeAds::StartShowNativeAds() {
  co_await engine::Wait(kShowDelaySeconds);
  ShowNative();
}

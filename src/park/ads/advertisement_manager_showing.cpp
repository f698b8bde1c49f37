// What the rest of the game asks of the ad manager: rewarded ads and their reward,
// interstitials, the banner and the MREC, and the app-open ad on resume.
#include "engine/core/log.h"
#include "park/ads/advertisement_manager.h"
#include "park/analytics/analytics_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "platform/ads/ad_services.h"

using platform::AdFormat;

// Asks the same two sources in the same order as ShowRewardedAds, so both agree on whether a video
// can be shown.
bool AdvertisementManager::IsVideoAvailable() const {
  if (rewardBasedVideo1 && rewardBasedVideo1->CanShowAd()) {
    return true;
  }
  platform::AdServices* services = platform::AdServices::Instance();
  return services != nullptr &&
         services->mediation().IsReady(AdFormat::Rewarded, mediationRewardID);
}

// Tries the mobile-ads video first, then the mediation service's. The callbacks are stored before
// readiness is known, so a request that finds no ad still replaces the previous ones.
void AdvertisementManager::ShowRewardedAds(std::function<void()> callback,
                                           std::function<void()> onClose) {
  // A caller with a reward of its own is paid through it alone; only a request without one
  // pays by advertisementType, so a type set long ago never pays twice.
  typedDispatch_ = callback == nullptr;
  // Moved only after the null test above, because a moved-from std::function has an unspecified
  // value.
  onAdResult = std::move(callback);
  onAdClose = std::move(onClose);
  if (rewardBasedVideo1 && rewardBasedVideo1->CanShowAd()) {
    isShowingAd = true;
    // This path pays as soon as the service reports the reward; the mediation path pays through
    // OnRewardedAdReceivedRewardEvent and its 0.25 s wait. The Ref is tested first because the
    // manager may be gone by then.
    rewardBasedVideo1->Show([self = engine::Ref<AdvertisementManager>(this)] {
      if (self) {
        self->EarnReward();
      }
    });
  } else if (platform::AdServices* services = Services();
             services && services->mediation().IsReady(AdFormat::Rewarded, mediationRewardID)) {
    isShowingAd = true;
    services->mediation().Show(AdFormat::Rewarded, mediationRewardID);
  } else {
    engine::Log::Info(kTag, "Rewardvideo not ready");
    return;
  }
  // Counted when a show is requested, not when the reward is earned; the not-ready branch has
  // already returned.
  OnSaveAdsCount();
}

// The type must be stored first, since RewardedVideoAdEnded reads it when the reward arrives. The
// null callback is what makes ShowRewardedAds pay by type.
void AdvertisementManager::ShowTypedRewarded(AdvertisementType type) {
  advertisementType = type;
  ShowRewardedAds(nullptr, nullptr);
}

void AdvertisementManager::ShowRewardedAdToTrippleLevelUp() {
  ShowTypedRewarded(AdvertisementType::LevelUp);
}

void AdvertisementManager::ShowRewardedAdToTripplePassiveIncome() {
  ShowTypedRewarded(AdvertisementType::PassiveIncome);
}

void AdvertisementManager::ShowRewardedAdToDoubleProfitFor10Mins() {
  ShowTypedRewarded(AdvertisementType::ProfitDoubled10Mins);
}

void AdvertisementManager::ShowRewardedAdToActivateRoundBooster() {
  ShowTypedRewarded(AdvertisementType::RoundBooster);
}

void AdvertisementManager::ShowRewardedAdDrone() {
  ShowTypedRewarded(AdvertisementType::Drone);
}

// Sends one total_reward event per reward: RewardedVideoAdEnded sends its own, so only the
// callback path sends it here.
void AdvertisementManager::EarnReward() {
  if (onAdResult) {
    onAdResult();
  }
  if (typedDispatch_) {
    RewardedVideoAdEnded();
  } else {
    AnalyticsManager::onTotalRewardEvent("total_reward");
  }
}

void AdvertisementManager::RewardedVideoAdEnded() {
  switch (advertisementType) {
    case AdvertisementType::LevelUp:
      EventManager::TriggerEvent(EventKind::LEVEL_UP_REWARD_TRIPLED);
      break;
    case AdvertisementType::PassiveIncome:
      EventManager::TriggerEvent(EventKind::PASSIVE_INCOME_TRIPLED);
      break;
    case AdvertisementType::ProfitDoubled10Mins:
      EventManager::TriggerEvent(EventKind::PROFIT_DOUBLED_10MINS);
      break;
    case AdvertisementType::RoundBooster:
      // Unlike the other types, this one pays through a callback, which may be unset.
      if (roundBoosterVideoWatched) {
        roundBoosterVideoWatched();
      } else {
        engine::Log::Warning(kTag, "no round-booster manager; its reward is not paid");
      }
      break;
    case AdvertisementType::Drone:
      EventManager::TriggerEvent(EventKind::DRONE_AD_WATCHED);
      break;
  }
  AnalyticsManager::onTotalRewardEvent("total_reward");
}

bool AdvertisementManager::MobileInterstitialUsable() const {
  return interstitial1 && interstitial1->CanShowAd() && !_FullScreenAdPlaying;
}

bool AdvertisementManager::MediationInterstitialReady() const {
  platform::AdServices* services = platform::AdServices::Instance();
  return services != nullptr &&
         services->mediation().IsReady(AdFormat::Interstitial, mediationInterstitalID);
}

bool AdvertisementManager::IsInterstitialAvailable() const {
  return MobileInterstitialUsable() || MediationInterstitialReady();
}

// Callers must have checked MobileInterstitialUsable, because interstitial1 is dereferenced
// without a test. The flags are set before Show, so a close or failure handler that runs during it
// has the last word on isShowingAd.
void AdvertisementManager::ShowMobileInterstitial() {
  isShowingAd = true;
  _FullScreenAdPlaying = true;
  _FullScreenAdCoolTime = 0.0f;
  interstitial1->Show();
  OnSaveAdsCount();
  AnalyticsManager::onTotalRewardEvent("zorvix interstitial");
  engine::Log::Info(kTag, "ShowInterstitialAd");
}

void AdvertisementManager::ShowMediationInterstitial() {
  isShowingAd = true;
  Services()->mediation().Show(AdFormat::Interstitial, mediationInterstitalID);
  OnSaveAdsCount();
  AnalyticsManager::onTotalRewardEvent("kora interstitial");
}

// Mobile-ads interstitial first, mediation as the fallback; ShowInterstitialAds uses the reverse
// order. With neither ready, nothing is shown or counted.
void AdvertisementManager::ShowHighInterstitialAd() {
  if (MobileInterstitialUsable()) {
    ShowMobileInterstitial();
  } else if (MediationInterstitialReady()) {
    ShowMediationInterstitial();
  }
}

void AdvertisementManager::ShowInterstitialAds() {
  engine::Log::Info(kTag, "ShowInterstitialAdBegin");
  if (MediationInterstitialReady()) {
    ShowMediationInterstitial();
  } else if (MobileInterstitialUsable()) {
    ShowMobileInterstitial();
  }
}

// Chooses one banner and hides the other, so the two do not show together. The mobile-ads banner
// needs both a finished load and a high enough park level; otherwise the mediation banner is used,
// if loaded.
void AdvertisementManager::ShowBanner() {
  if (isBannerLoaded && GameManager::currentPlayLv >= kMobileAdsBannerLevel) {
    HideMediationBanner();
    if (bannerView) {
      bannerView->Show();
    }
    return;
  }
  if (bannerView) {
    bannerView->Hide();
  }
  ShowMediationBanner();
}

void AdvertisementManager::HideBanner() {
  if (bannerView) {
    bannerView->Hide();
  }
  HideMediationBanner();
}

void AdvertisementManager::ShowMediationBanner() {
  if (isMediationBannerLoaded && Services()) {
    Services()->mediation().ShowBanner();
  }
}

void AdvertisementManager::HideMediationBanner() {
  if (isMediationBannerLoaded && Services()) {
    Services()->mediation().HideBanner();
  }
}

// Below kMRecLevel the banner is left alone. From that level on it is hidden, since the mediation
// banner and the MREC share the BottomCenter position.
void AdvertisementManager::ShowMRecAds() {
  if (GameManager::currentPlayLv < kMRecLevel) {
    return;
  }
  if (isMRecAdLoaded && Services()) {
    Services()->mediation().ShowMRec();
  }
  HideBanner();
}

void AdvertisementManager::HideMRecAds() {
  if (Services()) {
    Services()->mediation().HideMRec();
  }
  ShowBanner();
}

// isShowingAd keeps an app-open ad from being shown over another full-screen ad. In that case, or
// when none is ready, the call only requests a load for a later call to use.
void AdvertisementManager::ShowAdIfReady() {
  platform::AdServices* services = Services();
  if (services == nullptr) {
    return;
  }
  platform::AdMediation& mediation = services->mediation();
  if (mediation.IsReady(AdFormat::AppOpen, AppOpenAdUnitId) && !isShowingAd) {
    isShowingAd = true;
    mediation.Show(AdFormat::AppOpen, AppOpenAdUnitId);
    if (AnalyticsManager::Instance) {
      AnalyticsManager::Instance->OnDelaySendAttributionAEvent("ShowAppOpenAd");
    }
    return;
  }
  mediation.Load(AdFormat::AppOpen, AppOpenAdUnitId);
}

void AdvertisementManager::OnAppOpenDismissedEvent() {
  isShowingAd = false;
  Services()->mediation().Load(AdFormat::AppOpen, AppOpenAdUnitId);
}

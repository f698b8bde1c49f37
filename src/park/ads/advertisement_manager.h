#pragma once
// The game's one gateway to advertising. At start it starts the ad-mediation service,
// records the install time, asks for consent and, when consent allows, starts the
// mobile-ads service; it keeps one ad of every format loaded, reloading after use or a
// failure, and offers the rest of the game a few operations:
//
//   if (AdvertisementManager::Instance->IsVideoAvailable())
//     AdvertisementManager::Instance->ShowRewardedAds([] { /* grant */ }, nullptr);
//   AdvertisementManager::Instance->ShowRewardedAdToTrippleLevelUp();  // pays by park event
//   AdvertisementManager::Instance->ShowHighInterstitialAd();
//   AdvertisementManager::Instance->ShowBanner();
//
// Rewarded and interstitial ads are tried on the mobile-ads service first or second as
// each operation says; the banner, the MREC and the app-open ad follow the park level and
// the ad on screen. Every full-screen ad shown is counted ("sum_count_"), and the install
// time ("inst_time") is kept, for isVideoCountMeet.
//
// A rewarded ad shown with a caller's own callback pays through that callback only; the
// typed requests (ShowRewardedAdTo...) pay through the park event of their type. Either
// way "total_reward" is reported.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "park/ads/advertisement_type.h"
#include "park/core/single_instance.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/mobile_ads_full_screen_ad.h"

namespace platform {
class AdServices;
}

class AdvertisementManager : public SingleInstance<AdvertisementManager> {
 public:
  static constexpr const char* kTag = "[AdvertisementManager]";
  static constexpr const char* kAdsCountKey = "sum_count_";
  static constexpr const char* kInstallTimeKey = "inst_time";
  static constexpr const char* kMediationKeyVariable = "SPLASHFALL_ADS_MEDIATION_KEY";
  static constexpr int32_t AD_COUNT_LIMIT = 5;
  // The mobile-ads interstitial is not shown twice within this many seconds.
  static constexpr float kFullScreenCoolDownSeconds = 45.0f;
  // Park levels from which the mobile-ads banner and the MREC show.
  static constexpr int32_t kMobileAdsBannerLevel = 4;
  static constexpr int32_t kMRecLevel = 5;

  static inline int32_t _totalAdsCount = 0;

  // --- Configuration (the "ads" section of config.json; see README) ---
  std::string mediationSdkKey;
  std::string mediationRewardID, mediationInterstitalID, mediationBannerID, mediationNativeID;
  std::string AppOpenAdUnitId;
  std::string rewardMobileAdsIdT1, interstitalMobileAdsIdT1, bannerAdUnitId;

  // --- Runtime state ---
  AdvertisementType advertisementType = AdvertisementType::LevelUp;
  bool isMediationBannerLoaded = false;
  bool isMRecAdLoaded = false;
  int32_t retryMediationRewardAttempt = 0;
  int32_t retryMediationInterAttempt = 0;
  float _FullScreenAdCoolTime = 0.0f;
  bool _FullScreenAdPlaying = false;
  std::shared_ptr<platform::MobileAdsFullScreenAd> interstitial1;
  std::shared_ptr<platform::MobileAdsFullScreenAd> rewardBasedVideo1;
  std::shared_ptr<platform::BannerView> bannerView;
  bool isBannerLoaded = false;
  std::function<void()> onAdResult;
  std::function<void()> onAdClose;
  engine::DateTime installDateTime;
  bool isShowingAd = false;
  // The round-booster manager sets this when it starts; its OnVideoWatched pays the
  // round-booster reward.
  std::function<void()> roundBoosterVideoWatched;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;

  // --- For the rest of the game ---
  bool IsVideoAvailable() const;
  void ShowRewardedAds(std::function<void()> callback, std::function<void()> onClose);
  void ShowRewardedAdToTrippleLevelUp();
  void ShowRewardedAdToTripplePassiveIncome();
  void ShowRewardedAdToDoubleProfitFor10Mins();
  void ShowRewardedAdToActivateRoundBooster();
  void ShowRewardedAdDrone();
  bool IsInterstitialAvailable() const;
  void ShowHighInterstitialAd();
  void ShowInterstitialAds();
  void ShowBanner();
  void HideBanner();
  void ShowMRecAds();
  void HideMRecAds();
  bool isMRecAdsLoaded() const { return isMRecAdLoaded; }
  bool isVideoCountMeet(int param) const;
  double GetInstallTimeSeconds() const;

  // --- Start-up and loading (the steps of the start-up order) ---
  void InitMediationSDK();
  void OnConsentInfoUpdated(const std::optional<std::string>& error);
  void InitMobileAdsSDK();
  void OnMediationInitialized();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void InitializeMRecAds();
  engine::Routine LoadInterstitial(float delay);
  engine::Routine LoadRewardedAd(float delay);
  engine::Routine RequestMobileAdsInterstial(float seconds);
  engine::Routine RequestRewardMobileAds();
  engine::Routine ErrRequestRewardMobileAds(float delay);
  void CreateAndLoadInterstitialAd(const std::string& unitId);
  void CreateAndLoadRewardedAd();
  void RequestMobileAdsBanner();
  void ShowAdIfReady();

  // --- Ad-mediation notifications ---
  void OnInterstitialLoadedEvent();
  void OnInterstitialFailedEvent(const std::string& error);
  void InterstitialFailedToDisplayEvent();
  void OnInterstitialDismissedEvent();
  void OnRewardedAdLoadedEvent();
  void OnRewardedAdFailedEvent();
  void OnRewardedAdFailedToDisplayEvent();
  void OnRewardedAdDismissedEvent();
  void OnRewardedAdReceivedRewardEvent();
  void OnBannerAdLoadedEvent();
  void OnMRecAdLoadedEvent();
  void OnMRecAdLoadFailedEvent(const std::string& adUnitId);
  void OnAppOpenDismissedEvent();

  // The reward dispatch by advertisementType, then "total_reward".
  void RewardedVideoAdEnded();

  // --- Test hooks ---
  // Seconds the next ad-mediation interstitial load waits, as last scheduled.
  float lastInterstitialRetryDelay() const { return lastInterstitialRetryDelay_; }

 private:
  static platform::AdServices* Services();
  void ReadConfiguration();
  void LoadInstallTime();
  void ShowRewarded(std::function<void()> callback, std::function<void()> onClose,
                    bool typedDispatch);
  void ShowTypedRewarded(AdvertisementType type);
  bool MobileInterstitialUsable() const;
  bool MediationInterstitialReady() const;
  void ShowMobileInterstitial();
  void ShowMediationInterstitial();
  void RegisterInterstitialReloadHandler(platform::MobileAdsFullScreenAd& interstitial);
  void RegisterRewardedReloadHandler(platform::MobileAdsFullScreenAd& rewarded);
  void HideMediationBanner();
  void ShowMediationBanner();
  void OnSaveAdsCount();
  engine::Routine StartReward();
  void EarnReward();
  void SubscribeMediation();

  // --- Runtime state ---
  // Whether the pending reward pays by advertisementType (typed requests) or only through
  // the caller's callback.
  bool typedDispatch_ = true;
  float lastInterstitialRetryDelay_ = 0.0f;
};

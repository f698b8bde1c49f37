// Keeping one ad of every format loaded: the ad-mediation service's formats reload 3 s
// after use and back off 2^n s after the n-th failed load in a row; the mobile-ads
// service's reload 6 s after use and 60 s (interstitial) or 45 s (rewarded) after a
// failed load; its banner is not loaded again after a failure.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "park/ads/advertisement_manager.h"
#include "park/ads/manager_callback.h"
#include "platform/ads/ad_services.h"
#include "platform/analytics/key_mask.h"

namespace {

using platform::AdFormat;

// Also the wait before the first load, since InitializeInterstitialAds and InitializeRewardedAds
// pass it too, and after an ad that loaded but failed to display.
constexpr float kMediationReloadSeconds = 3.0f;
// Caps the backoff at 2^6 = 64 s, so a long run of failures still retries about once a minute.
constexpr int32_t kMaxBackoffExponent = 6;

// The failure handlers raise their counter before calling, so the first failure passes 1 and waits
// 2 s, the third 8 s, the sixth 64 s and the seventh also 64 s.
float BackoffSeconds(int32_t attempt) {
  return std::pow(2.0f, static_cast<float>(std::min(kMaxBackoffExponent, attempt)));
}

}  // namespace

// Subscribes before the first load is started, so its result finds the handlers in place. From
// then on they keep the cycle going: a failed load, a failed display or a dismissal starts
// LoadInterstitial again, while a successful load only resets the failure count. Services() is
// dereferenced unchecked, so the ad services must exist by now.
void AdvertisementManager::InitializeInterstitialAds() {
  auto& events = Services()->mediation().events(AdFormat::Interstitial);
  events.onLoaded.AddListener(ManagerCallback(
      this, [](AdvertisementManager& m, const std::string&) { m.OnInterstitialLoadedEvent(); }));
  events.onLoadFailed.AddListener(
      ManagerCallback(this, [](AdvertisementManager& m, const std::string&,
                               const std::string& error) { m.OnInterstitialFailedEvent(error); }));
  events.onDisplayFailed.AddListener(
      ManagerCallback(this, [](AdvertisementManager& m, const std::string&, const std::string&) {
        m.InterstitialFailedToDisplayEvent();
      }));
  events.onHidden.AddListener(ManagerCallback(
      this, [](AdvertisementManager& m, const std::string&) { m.OnInterstitialDismissedEvent(); }));
  StartRoutine(LoadInterstitial(kMediationReloadSeconds));
}

// Runs as a routine: the delay is recorded first, the request goes out after the wait, and its
// result comes back through the handlers subscribed above.
engine::Routine AdvertisementManager::LoadInterstitial(float delay) {
  lastInterstitialRetryDelay_ = delay;
  co_await engine::Wait(delay);
  Services()->mediation().Load(AdFormat::Interstitial, mediationInterstitalID);
}

// Without this reset the next failure would continue the old series, for example waiting 16 s
// after three earlier failures instead of 2 s.
void AdvertisementManager::OnInterstitialLoadedEvent() {
  retryMediationInterAttempt = 0;
}

void AdvertisementManager::OnInterstitialFailedEvent(const std::string& error) {
  retryMediationInterAttempt += 1;
  StartRoutine(LoadInterstitial(BackoffSeconds(retryMediationInterAttempt)));
  engine::Log::Warning(kTag, "OnInterstitialFailedEvent " + error);
}

// ShowMediationInterstitial sets isShowingAd before asking for the ad, so a failed display must
// clear it; left set, it would keep ShowAdIfReady from showing the app-open ad. The failure count
// is untouched, since it tracks loads only.
void AdvertisementManager::InterstitialFailedToDisplayEvent() {
  isShowingAd = false;
  StartRoutine(LoadInterstitial(kMediationReloadSeconds));
}

void AdvertisementManager::OnInterstitialDismissedEvent() {
  isShowingAd = false;
  StartRoutine(LoadInterstitial(kMediationReloadSeconds));
}

// Same cycle as the interstitial's, with its own failure count, plus the reward event, which pays
// through StartReward rather than on dismissal.
void AdvertisementManager::InitializeRewardedAds() {
  auto& events = Services()->mediation().events(AdFormat::Rewarded);
  events.onLoaded.AddListener(ManagerCallback(
      this, [](AdvertisementManager& m, const std::string&) { m.OnRewardedAdLoadedEvent(); }));
  events.onLoadFailed.AddListener(
      ManagerCallback(this, [](AdvertisementManager& m, const std::string&, const std::string&) {
        m.OnRewardedAdFailedEvent();
      }));
  events.onDisplayFailed.AddListener(
      ManagerCallback(this, [](AdvertisementManager& m, const std::string&, const std::string&) {
        m.OnRewardedAdFailedToDisplayEvent();
      }));
  events.onHidden.AddListener(ManagerCallback(
      this, [](AdvertisementManager& m, const std::string&) { m.OnRewardedAdDismissedEvent(); }));
  events.onRewardReceived.AddListener(ManagerCallback(
      this,
      [](AdvertisementManager& m, const std::string&) { m.OnRewardedAdReceivedRewardEvent(); }));
  StartRoutine(LoadRewardedAd(kMediationReloadSeconds));
}

engine::Routine AdvertisementManager::LoadRewardedAd(float delay) {
  co_await engine::Wait(delay);
  Services()->mediation().Load(AdFormat::Rewarded, mediationRewardID);
}

void AdvertisementManager::OnRewardedAdLoadedEvent() {
  retryMediationRewardAttempt = 0;
}

void AdvertisementManager::OnRewardedAdFailedEvent() {
  retryMediationRewardAttempt += 1;
  StartRoutine(LoadRewardedAd(BackoffSeconds(retryMediationRewardAttempt)));
}

void AdvertisementManager::OnRewardedAdFailedToDisplayEvent() {
  isShowingAd = false;
  StartRoutine(LoadRewardedAd(kMediationReloadSeconds));
}

void AdvertisementManager::OnRewardedAdDismissedEvent() {
  isShowingAd = false;
  StartRoutine(LoadRewardedAd(kMediationReloadSeconds));
  // Empty for typed requests, which pass nullptr; calling an empty std::function would throw. It
  // runs after isShowingAd is cleared, so the callback already sees no ad showing.
  if (onAdClose) {
    onAdClose();
  }
}

void AdvertisementManager::OnRewardedAdReceivedRewardEvent() {
  StartRoutine(StartReward());
}

// Pays a quarter of a second after the service reports the reward. Dismissal does not wait for
// this, so onAdClose can run before onAdResult when the ad is hidden within that time.
engine::Routine AdvertisementManager::StartReward() {
  co_await engine::Wait(0.25f);
  EarnReward();
}

void AdvertisementManager::InitializeBannerAds() {
  platform::AdMediation& mediation = Services()->mediation();
  mediation.events(AdFormat::Banner)
      .onLoaded.AddListener(ManagerCallback(
          this, [](AdvertisementManager& m, const std::string&) { m.OnBannerAdLoadedEvent(); }));
  mediation.CreateBanner(mediationBannerID, platform::AdPosition::BottomCenter);
  mediation.SetBannerBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
}

void AdvertisementManager::OnBannerAdLoadedEvent() {
  // Must be set first: HideMediationBanner does nothing while the flag is false, so the hide call
  // would be skipped.
  isMediationBannerLoaded = true;
  HideMediationBanner();
}

void AdvertisementManager::InitializeMRecAds() {
  platform::AdMediation& mediation = Services()->mediation();
  auto& events = mediation.events(AdFormat::MRec);
  events.onLoaded.AddListener(ManagerCallback(
      this, [](AdvertisementManager& m, const std::string&) { m.OnMRecAdLoadedEvent(); }));
  events.onLoadFailed.AddListener(
      ManagerCallback(this, [](AdvertisementManager& m, const std::string& unitId,
                               const std::string&) { m.OnMRecAdLoadFailedEvent(unitId); }));
  mediation.CreateMRec(mediationNativeID, platform::AdPosition::BottomCenter);
}

// HideMRecAds ends by calling ShowBanner, so a finished MREC load also settles which banner is on
// screen.
void AdvertisementManager::OnMRecAdLoadedEvent() {
  isMRecAdLoaded = true;
  HideMRecAds();
}

void AdvertisementManager::OnMRecAdLoadFailedEvent(const std::string& adUnitId) {
  engine::Log::Warning(kTag, "OnMRecAdLoadFailedEvent " + platform::MaskKey(adUnitId));
}

// Drops the old ad before the wait, so interstitial1 is null until a new one loads, and the show
// methods can only use the mediation interstitial meanwhile.
engine::Routine AdvertisementManager::RequestMobileAdsInterstial(float seconds) {
  if (interstitial1) {
    interstitial1->Destroy();
    interstitial1 = nullptr;
  }
  co_await engine::Wait(seconds);
  CreateAndLoadInterstitialAd(interstitalMobileAdsIdT1);
}

void AdvertisementManager::CreateAndLoadInterstitialAd(const std::string& unitId) {
  Services()->mobileAds().LoadAd(
      AdFormat::Interstitial, unitId, platform::AdRequest{},
      ManagerCallback(this, [](AdvertisementManager& m,
                               std::shared_ptr<platform::MobileAdsFullScreenAd> ad,
                               const std::optional<std::string>& error) {
        // A missing ad counts as a failure even without an error text, hence the empty fallback in
        // the log line. Retries repeat at a fixed 60 s, with no growing backoff.
        if (!ad || error) {
          engine::Log::Warning(
              kTag, "interstitial ad failed to load an ad with error : " + error.value_or(""));
          m.StartRoutine(m.RequestMobileAdsInterstial(60.0f));
          return;
        }
        engine::Log::Info(kTag, "Interstitial ad loaded with response : " + ad->GetResponseInfo());
        // Handlers go on before the move: afterwards ad is empty and *ad would dereference null.
        m.RegisterInterstitialReloadHandler(*ad);
        m.interstitial1 = std::move(ad);
      }));
}

// The handlers belong to one ad object, so each newly loaded ad needs them registered again. Both
// outcomes clear isShowingAd and request the next ad.
void AdvertisementManager::RegisterInterstitialReloadHandler(
    platform::MobileAdsFullScreenAd& interstitial) {
  interstitial.onAdFullScreenContentClosed.AddListener(
      ManagerCallback(this, [](AdvertisementManager& m) {
        m.isShowingAd = false;
        engine::Log::Info(kTag, "Interstitial Ad full screen content closed.");
        m.StartRoutine(m.RequestMobileAdsInterstial(6.0f));
      }));
  interstitial.onAdFullScreenContentFailed.AddListener(
      ManagerCallback(this, [](AdvertisementManager& m, const std::string& error) {
        m.isShowingAd = false;
        engine::Log::Warning(
            kTag, "Interstitial ad failed to open full screen content with error : " + error);
        m.StartRoutine(m.RequestMobileAdsInterstial(6.0f));
      }));
}

// Unlike the interstitial's routine, this leaves the old ad in rewardBasedVideo1 during the wait;
// CreateAndLoadRewardedAd destroys it just before requesting the next.
engine::Routine AdvertisementManager::RequestRewardMobileAds() {
  co_await engine::Wait(6.0f);
  CreateAndLoadRewardedAd();
}

engine::Routine AdvertisementManager::ErrRequestRewardMobileAds(float delay) {
  co_await engine::Wait(delay);
  CreateAndLoadRewardedAd();
}

void AdvertisementManager::CreateAndLoadRewardedAd() {
  if (rewardBasedVideo1) {
    rewardBasedVideo1->Destroy();
    rewardBasedVideo1 = nullptr;
  }
  Services()->mobileAds().LoadAd(
      AdFormat::Rewarded, rewardMobileAdsIdT1, platform::AdRequest{},
      ManagerCallback(
          this, [](AdvertisementManager& m, std::shared_ptr<platform::MobileAdsFullScreenAd> ad,
                   const std::optional<std::string>& error) {
            if (!ad || error) {
              engine::Log::Warning(
                  kTag, "Rewarded ad failed to load an ad with error : " + error.value_or(""));
              m.StartRoutine(m.ErrRequestRewardMobileAds(45.0f));
              return;
            }
            engine::Log::Info(kTag, "Rewarded ad loaded with response : " + ad->GetResponseInfo());
            m.RegisterRewardedReloadHandler(*ad);
            m.rewardBasedVideo1 = std::move(ad);
          }));
}

// No reward is paid from here: ShowRewardedAds passes its own reward callback to Show. Closing
// starts the reload first and then calls onAdClose.
void AdvertisementManager::RegisterRewardedReloadHandler(
    platform::MobileAdsFullScreenAd& rewarded) {
  rewarded.onAdFullScreenContentClosed.AddListener(
      ManagerCallback(this, [](AdvertisementManager& m) {
        engine::Log::Info(kTag, "Rewarded Ad full screen content closed.");
        m.isShowingAd = false;
        m.StartRoutine(m.RequestRewardMobileAds());
        if (m.onAdClose) {
          m.onAdClose();
        }
      }));
  rewarded.onAdFullScreenContentFailed.AddListener(
      ManagerCallback(this, [](AdvertisementManager& m, const std::string& error) {
        m.isShowingAd = false;
        engine::Log::Warning(kTag,
                           "Rewarded ad failed to open full screen content with error : " + error);
        m.StartRoutine(m.RequestRewardMobileAds());
      }));
}

// Replaces an existing banner, and attaches both listeners before LoadAd so the outcome of this
// request is caught. A loaded banner is hidden at once and waits for ShowBanner.
void AdvertisementManager::RequestMobileAdsBanner() {
  if (bannerView) {
    bannerView->Destroy();
  }
  bannerView = Services()->mobileAds().CreateBanner(
      bannerAdUnitId, platform::AdSize::AnchoredAdaptiveFullWidth(), platform::AdPosition::Bottom);
  bannerView->onBannerAdLoaded.AddListener(ManagerCallback(this, [](AdvertisementManager& m) {
    m.isBannerLoaded = true;
    if (m.bannerView) {
      m.bannerView->Hide();
    }
  }));
  // With the flag false, ShowBanner falls back to the mediation banner.
  bannerView->onBannerAdLoadFailed.AddListener(ManagerCallback(
      this, [](AdvertisementManager& m, const std::string&) { m.isBannerLoaded = false; }));
  bannerView->LoadAd(platform::AdRequest{});
}

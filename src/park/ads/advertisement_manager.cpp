/*
 * Brings the ad services up in order and keeps the figures behind isVideoCountMeet. Awake reads
 * the keys and unit ids, which Start needs to begin mediation; Start then restores the ad count
 * and install time and asks for consent. From there control moves through service callbacks:
 * mediation sets up its formats when it reports ready, and the consent answer leads to the
 * mobile-ads service. The two chains run independently, so neither may count on the other having
 * finished. Callbacks go through ManagerCallback, which passes the manager back to them.
 */
#include "park/ads/advertisement_manager.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "park/ads/install_time.h"
#include "park/ads/manager_callback.h"
#include "platform/ads/ad_services.h"

namespace {

// Placeholders that let every format load in a development build; a release sets its own.
constexpr const char* kPlaceholderMediationKey =
    "SplashfallMediationKey0000000000000000000000000000000000000000000000000000000000000000";

// A missing or non-string entry yields a fixed prefix plus the setting's name, so different
// formats never share a fallback id.
std::string UnitSetting(const nlohmann::json& units, const char* name) {
  auto it = units.find(name);
  if (it != units.end() && it->is_string()) {
    return it->get<std::string>();
  }
  return std::string("splashfall-") + name;
}

}  // namespace

// Looks the services up on each call and logs a warning when there are none. Start tests the
// result and stops there; the start-up steps after it use the pointer directly, so they must be
// reached only while services run.
platform::AdServices* AdvertisementManager::Services() {
  platform::AdServices* services = platform::AdServices::Instance();
  if (services == nullptr) {
    engine::Log::Warning(kTag, "no ad services run; nothing asked of them");
  }
  return services;
}

void AdvertisementManager::Awake() {
  // A copy that fails to register leaves without reading any settings; Start turns it away again
  // by comparing with Instance.
  if (!RegisterSingleInstance()) {
    return;
  }
  ReadConfiguration();
}

void AdvertisementManager::ReadConfiguration() {
  const nlohmann::json section = engine::Settings::Section("ads");
  auto key = section.find("mediation_key");
  mediationSdkKey =
      key != section.end() && key->is_string() ? key->get<std::string>() : kPlaceholderMediationKey;
  // The environment variable wins over the config file, which wins over the placeholder. A
  // variable that is set but empty counts as unset.
  if (const char* variable = std::getenv(kMediationKeyVariable); variable && *variable) {
    mediationSdkKey = variable;
  }
  const nlohmann::json units = section.value("units", nlohmann::json::object());
  mediationRewardID = UnitSetting(units, "mediation_rewarded");
  mediationInterstitalID = UnitSetting(units, "mediation_interstitial");
  mediationBannerID = UnitSetting(units, "mediation_banner");
  mediationNativeID = UnitSetting(units, "mediation_mrec");
  AppOpenAdUnitId = UnitSetting(units, "mediation_app_open");
  rewardMobileAdsIdT1 = UnitSetting(units, "mobile_ads_rewarded");
  interstitalMobileAdsIdT1 = UnitSetting(units, "mobile_ads_interstitial");
  bannerAdUnitId = UnitSetting(units, "mobile_ads_banner");
}

void AdvertisementManager::Start() {
  if (Instance != this) {
    return;  // a later copy, already on its way out
  }
  platform::AdServices* services = Services();
  if (services == nullptr) {
    return;
  }
  InitMediationSDK();
  _totalAdsCount = engine::Prefs::GetInt(kAdsCountKey, 0);
  LoadInstallTime();
  services->consent().RequestInfoUpdate(
      platform::ConsentRequestParameters{.tagForUnderAgeOfConsent = false},
      ManagerCallback(this,
                      [](AdvertisementManager& manager, const std::optional<std::string>& error) {
                        manager.OnConsentInfoUpdated(error);
                      }));
}

void AdvertisementManager::InitMediationSDK() {
  platform::AdMediation& mediation = Services()->mediation();
  // The listener is added before InitializeSdk, so the ready notice is not missed even if it comes
  // at once.
  mediation.onSdkInitialized.AddListener(ManagerCallback(
      this, [](AdvertisementManager& manager) { manager.OnMediationInitialized(); }));
  mediation.SetSdkKey(mediationSdkKey);
  mediation.InitializeSdk();
}

// Reads the stored install time, or records the present one on a first run. A stored value that
// cannot be parsed is treated like a first run, which restarts the waiting time in
// isVideoCountMeet.
void AdvertisementManager::LoadInstallTime() {
  if (engine::Prefs::HasKey(kInstallTimeKey)) {
    const std::string stored = engine::Prefs::GetString(kInstallTimeKey);
    if (auto parsed = install_time::Parse(stored)) {
      installDateTime = *parsed;
      return;
    }
    engine::Log::Warning(kTag, "\"{}\" holds \"{}\", not a time; replaced by now", kInstallTimeKey,
                         stored);
  }
  installDateTime = engine::DateTime::Now();
  engine::Prefs::SetString(kInstallTimeKey, install_time::Format(installDateTime));
  // Saved at once, so a game killed soon afterwards still finds the same install time at its next
  // start.
  engine::Prefs::Save();
}

void AdvertisementManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
  if (error) {
    engine::Log::Error(kTag, *error);
    InitMobileAdsSDK();
    return;
  }
  platform::ConsentService& consent = Services()->consent();
  consent.LoadAndShowFormIfRequired(ManagerCallback(
      this, [](AdvertisementManager& manager, const std::optional<std::string>& formError) {
        if (formError) {
          engine::Log::Error(kTag, *formError);
          return;
        }
        // A form that closes without an error does not by itself mean consent was given, so the
        // service is asked before mobile ads start.
        if (Services()->consent().CanRequestAds()) {
          manager.InitMobileAdsSDK();
        }
      }));
}

void AdvertisementManager::InitMobileAdsSDK() {
  Services()->mobileAds().Initialize(
      ManagerCallback(this, [](AdvertisementManager& manager, const std::string&) {
        // Loads begin in the completion callback, once the service has reported back. The first
        // two are routines owned by the manager; the banner is requested directly.
        manager.StartRoutine(manager.RequestMobileAdsInterstial(6.0f));
        manager.StartRoutine(manager.RequestRewardMobileAds());
        manager.RequestMobileAdsBanner();
      }));
}

void AdvertisementManager::OnMediationInitialized() {
  InitializeRewardedAds();
  InitializeInterstitialAds();
  InitializeBannerAds();
  InitializeMRecAds();
  // Comes after the four formats are set up; OnApplicationPause makes the same call whenever the
  // game returns to the front.
  ShowAdIfReady();
  auto& appOpen = Services()->mediation().events(platform::AdFormat::AppOpen);
  appOpen.onHidden.AddListener(
      ManagerCallback(this, [](AdvertisementManager& manager, const std::string&) {
        manager.OnAppOpenDismissedEvent();
      }));
  // An app-open ad that never reached the screen must not leave the screen marked as taken,
  // or no app-open ad would show again until some other ad had closed.
  appOpen.onDisplayFailed.AddListener(
      ManagerCallback(this, [](AdvertisementManager& manager, const std::string&,
                               const std::string&) { manager.OnAppOpenDismissedEvent(); }));
}

void AdvertisementManager::FixedUpdate() {
  if (!_FullScreenAdPlaying) {
    return;
  }
  // Time adds up only while the flag is set. Once the sum passes 45 seconds both are reset, so the
  // next ad gets a full cool-down of its own.
  _FullScreenAdCoolTime += engine::Time::deltaTime;
  if (_FullScreenAdCoolTime > kFullScreenCoolDownSeconds) {
    _FullScreenAdCoolTime = 0.0f;
    _FullScreenAdPlaying = false;
  }
}

void AdvertisementManager::OnApplicationPause(bool paused) {
  // Acts on resuming, not on pausing, and only for the registered instance.
  if (!paused && Instance == this) {
    ShowAdIfReady();
  }
}

void AdvertisementManager::OnSaveAdsCount() {
  _totalAdsCount += 1;
  engine::Prefs::SetInt(kAdsCountKey, _totalAdsCount);
  // Written out on every ad, so the count survives the game being killed.
  engine::Prefs::Save();
}

bool AdvertisementManager::isVideoCountMeet(int param) const {
  // Both conditions must hold. For param 2 the count must reach 2 * 5 = 10 and the install must be
  // more than 600 seconds old: 10 ads at 601 seconds pass, 9 ads or exactly 600 seconds do not.
  // With param 0 only the age matters.
  return _totalAdsCount >= param * AD_COUNT_LIMIT && GetInstallTimeSeconds() > 600.0;
}

double AdvertisementManager::GetInstallTimeSeconds() const {
  // The install time may come from an earlier run, so the result includes time the game was
  // closed.
  return engine::DateTime::Now().SecondsSince(installDateTime);
}

#pragma once
// The ads plugin's consent and banner facade, for screens that ask for consent themselves
// (the puzzle's main screen) rather than through the consent service's own form:
//
//   if (!platform::AdsPlugin::IsConsentRecorded()) popups.ShowNoAd("consent");
//   ...on accept:  platform::AdsPlugin::RecordConsent(true);
//
// The answer is the one the consent service stores, so either way of asking sees it.
namespace platform {

class AdsPlugin {
 public:
  static bool IsConsentRecorded();
  static void RecordConsent(bool granted);
  // Hides whichever banner is on screen; nothing when the ad services are not running.
  static void HideBanner();
};

}  // namespace platform

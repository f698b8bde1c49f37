#pragma once
// How the stand-in ad services behave: how often each service fills a request of each
// format, how long a load takes, how often a loaded ad fails to display, the seed of their
// draws, and two development switches. Read from the "ads" section of <data>/config.json,
// each overridden by its SPLASHFALL_ADS_* variable:
//
//   {"ads": {"fill": {"mediation": {"rewarded": 0.9}, "mobile_ads": {"banner": 1}},
//            "latency": [1, 3], "display_failure_rate": 0.02, "seed": 7,
//            "reward_at_once": false, "consent": "ask"}}
//
//   SPLASHFALL_ADS_FILL=0.5             every format of both services
//   SPLASHFALL_ADS_LATENCY=1-3          seconds, or one number for a fixed latency
//   SPLASHFALL_ADS_DISPLAY_FAILURE_RATE=0
//   SPLASHFALL_ADS_SEED=7               without one, drawn from the game's own seed
//   SPLASHFALL_ADS_REWARD_AT_ONCE=1     a rewarded ad pays and closes at once
//   SPLASHFALL_ADS_CONSENT=granted|denied|ask
//
// A value that cannot be read is logged and the default kept.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ads/ad_format.h"
#include "platform/ads/consent_answer.h"

namespace platform {

enum class AdService { Mediation, MobileAds };

struct AdSettings {
  static constexpr const char* kTag = "[AdSettings]";

  // Share of load requests that fill, by format (AdFormat order). The mobile-ads service
  // serves no MREC and no app-open ad: its rates for them are never used.
  std::array<float, kAdFormatCount> mediationFill = {0.9f, 0.9f, 0.95f, 0.9f, 0.85f};
  std::array<float, kAdFormatCount> mobileAdsFill = {0.85f, 0.85f, 0.9f, 0.0f, 0.0f};
  float latencyMin = 1.0f;
  float latencyMax = 3.0f;
  float displayFailureRate = 0.02f;
  uint32_t seed = 0;
  bool rewardAtOnce = false;
  ConsentAnswer consent = ConsentAnswer::Unknown;

  // What a player sees: the rewarded countdown, and when the close button of an
  // interstitial and of an app-open ad appears.
  float rewardedSeconds = 5.0f;
  float interstitialCloseSeconds = 3.0f;
  float appOpenCloseSeconds = 2.0f;

  float Fill(AdService service, AdFormat format) const;

  // config.json's "ads" section, then the environment; the seed from the game's random
  // state when neither gives one.
  static AdSettings Load();
  // The pure core: a section and the environment's values (name → text) in, settings out.
  static AdSettings Read(const nlohmann::json& section,
                         const std::function<std::optional<std::string>(const char*)>& env);
};

}  // namespace platform

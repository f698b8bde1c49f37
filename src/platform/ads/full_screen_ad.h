#pragma once
// A full-screen ad on screen: a rewarded ad counts down to its reward, an interstitial or
// app-open ad offers its close button after a few seconds. The viewer (the ad screen's
// close button, or a test) closes it; a rewarded ad closed before the countdown ends pays
// nothing. `onReward` runs once, on the step the countdown ends; `onClosed` once, on Close.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ads/ad_format.h"
#include "platform/ads/ad_settings.h"

namespace platform {

struct AdCreative {
  std::string sponsor;
  std::string headline;
  std::string action;
  uint32_t artSeed = 0;
  float rating = 4.5f;  // the stars under the headline
};

class FullScreenAd {
 public:
  FullScreenAd(AdFormat format, AdService service, const AdSettings& settings, AdCreative creative);

  // --- Fields the service sets ---
  std::function<void()> onReward;
  std::function<void()> onClosed;
  uint64_t serial = 0;  // tells one ad on screen from the next

  AdFormat format() const { return format_; }
  AdService service() const { return service_; }
  const AdCreative& creative() const { return creative_; }
  bool rewarded() const { return format_ == AdFormat::Rewarded; }
  float elapsed() const { return elapsed_; }
  // Seconds to the reward (rewarded) or to the close button (the others); 0 once reached.
  float secondsLeft() const;
  // 0 → 1 over the countdown.
  float progress() const;
  bool rewardEarned() const { return rewardEarned_; }
  bool canClose() const;
  bool closed() const { return closed_; }

  void Step(float dt);
  // The viewer is asked whether to leave: the countdown waits meanwhile.
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  // Refused (false) while an interstitial's or app-open ad's close button is not shown yet.
  bool Close();
  // Pays at once and closes: the development switch for rewarded ads.
  void Complete();

 private:
  void EarnReward();

  AdFormat format_;
  AdService service_;
  AdCreative creative_;
  float countdown_;

  // --- Runtime state ---
  float elapsed_ = 0.0f;
  bool rewardEarned_ = false;
  bool closed_ = false;
  bool paused_ = false;
};

}  // namespace platform

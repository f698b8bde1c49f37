/*
 * Times one ad on screen and decides when it pays and when it may close. Step advances the clock
 * until the ad is closed or paused, and both the countdown's end and Complete pay through
 * EarnReward, which lets the reward through once.
 */
#include "platform/ads/full_screen_ad.h"

#include <algorithm>

namespace platform {
namespace {

float CountdownFor(AdFormat format, const AdSettings& settings) {
  switch (format) {
    case AdFormat::Rewarded:
      return settings.rewardedSeconds;
    case AdFormat::AppOpen:
      return settings.appOpenCloseSeconds;
    default:
      return settings.interstitialCloseSeconds;
  }
}

}  // namespace

FullScreenAd::FullScreenAd(AdFormat format, AdService service, const AdSettings& settings,
                           AdCreative creative)
    : format_(format),
      service_(service),
      creative_(std::move(creative)),
      countdown_(CountdownFor(format, settings)) {}

float FullScreenAd::secondsLeft() const {
  return std::max(0.0f, countdown_ - elapsed_);
}

float FullScreenAd::progress() const {
  // A countdown of zero counts as finished, which also avoids dividing by it; 2 of 5 seconds gives
  // 0.4.
  return countdown_ <= 0.0f ? 1.0f : std::clamp(elapsed_ / countdown_, 0.0f, 1.0f);
}

bool FullScreenAd::canClose() const {
  return rewarded() || elapsed_ >= countdown_;
}

void FullScreenAd::Step(float dt) {
  if (closed_ || paused_) {
    return;
  }
  elapsed_ += dt;
  if (rewarded() && elapsed_ >= countdown_) {
    EarnReward();
  }
}

bool FullScreenAd::Close() {
  if (closed_ || !canClose()) {
    return false;
  }
  // Marked closed before the callback, so a Close made from inside onClosed is refused.
  closed_ = true;
  if (onClosed) {
    onClosed();
  }
  return true;
}

void FullScreenAd::Complete() {
  // Pushing the clock to the end lets Close accept an interstitial too; onReward runs before
  // onClosed.
  elapsed_ = std::max(elapsed_, countdown_);
  if (rewarded()) {
    EarnReward();
  }
  Close();
}

void FullScreenAd::EarnReward() {
  if (rewardEarned_) {
    return;
  }
  rewardEarned_ = true;
  if (onReward) {
    onReward();
  }
}

}  // namespace platform

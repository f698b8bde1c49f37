#pragma once
// Stand-in for the ad-mediation service: set the service key, initialise, then per format
// load, ask whether an ad is ready and show it, with notifications for loaded, failed to
// load, failed to display, hidden and (rewarded) reward received. It serves rewarded,
// interstitial and app-open ads full screen, and a banner and an MREC at the bottom.
//
//   mediation.onSdkInitialized.AddListener([&] { mediation.Load(AdFormat::Rewarded, id); });
//   mediation.events(AdFormat::Rewarded).onLoaded.AddListener([](const std::string&) {...});
//   mediation.SetSdkKey(key);
//   mediation.InitializeSdk();
//
// Ads are keyed by format: asking with another unit id than the one loaded finds nothing
// ready. The banner and the MREC load as soon as they are created and, as such services
// do, try again by themselves after a failed load.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/signal.h"
#include "platform/ads/ad_format.h"
#include "platform/ads/ad_placement.h"
#include "platform/ads/ad_slot.h"
#include "platform/ads/full_screen_ad.h"

namespace platform {

class AdServices;

class AdMediation {
 public:
  static constexpr const char* kTag = "[AdMediation]";
  static constexpr float kInitialiseSeconds = 0.5f;
  static constexpr float kStripRetrySeconds = 30.0f;

  struct FormatEvents {
    engine::Signal<const std::string&> onLoaded;                             // unit id
    engine::Signal<const std::string&, const std::string&> onLoadFailed;     // unit id, error
    engine::Signal<const std::string&, const std::string&> onDisplayFailed;  // unit id, error
    engine::Signal<const std::string&> onHidden;
    engine::Signal<const std::string&> onRewardReceived;
  };

  explicit AdMediation(AdServices& services) : services_(services) {}

  engine::Signal<> onSdkInitialized;
  FormatEvents& events(AdFormat format) { return events_[static_cast<size_t>(format)]; }

  void SetSdkKey(std::string key);
  void InitializeSdk();
  bool initialized() const { return initialized_; }

  // Rewarded, interstitial and app-open ads.
  void Load(AdFormat format, const std::string& unitId);
  bool IsReady(AdFormat format, const std::string& unitId) const;
  void Show(AdFormat format, const std::string& unitId);

  // The banner and the MREC are drawn from ad_banner.json and ad_mrec.json at the bottom
  // centre, whatever position is asked for.
  void CreateBanner(const std::string& unitId, AdPosition position);
  void SetBannerBackgroundColor(glm::vec4 color) { bannerBackground_ = color; }
  glm::vec4 bannerBackground() const { return bannerBackground_; }
  void ShowBanner() { bannerShown_ = true; }
  void HideBanner() { bannerShown_ = false; }
  void CreateMRec(const std::string& unitId, AdPosition position);
  void ShowMRec() { mrecShown_ = true; }
  void HideMRec() { mrecShown_ = false; }

  bool bannerVisible() const { return bannerShown_ && stripLoaded(AdFormat::Banner); }
  bool mrecVisible() const { return mrecShown_ && stripLoaded(AdFormat::MRec); }
  const AdCreative& stripCreative(AdFormat format) const { return slot(format).creative; }
  AdState state(AdFormat format) const { return slot(format).ad.state(); }

  void Step(float dt);

 private:
  struct Slot {
    AdSlot ad;
    std::string unitId;
    AdCreative creative;
    bool everLoaded = false;
    float retryLeft = 0.0f;
  };

  Slot& slot(AdFormat format) { return slots_[static_cast<size_t>(format)]; }
  const Slot& slot(AdFormat format) const { return slots_[static_cast<size_t>(format)]; }
  bool stripLoaded(AdFormat format) const { return slot(format).everLoaded; }
  void StartLoad(AdFormat format);
  void FailDisplay(AdFormat format, const std::string& unitId, std::string error);
  void StepStripRetry(AdFormat format, float dt);

  AdServices& services_;

  // --- Runtime state ---
  std::string sdkKey_;
  bool initialising_ = false;
  bool initialized_ = false;
  float initialiseLeft_ = 0.0f;
  std::array<Slot, kAdFormatCount> slots_;
  std::array<FormatEvents, kAdFormatCount> events_;
  glm::vec4 bannerBackground_{0.0f, 0.0f, 0.0f, 1.0f};
  bool bannerShown_ = false;
  bool mrecShown_ = false;
};

}  // namespace platform

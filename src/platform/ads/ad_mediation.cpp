/*
 * Simulates an ad-mediation service with one slot per format, moved on by Step. A load draws its
 * creative and outcome up front, and the slot reports the result through the format's events; Show
 * then wraps the creative in a FullScreenAd and hands it to AdServices. Failures known at once are
 * posted to AdServices instead of being raised inside the call, so the caller hears of them in a
 * later update.
 */
#include "platform/ads/ad_mediation.h"

#include <memory>

#include "engine/core/log.h"
#include "platform/ads/ad_services.h"
#include "platform/analytics/key_mask.h"

namespace platform {
namespace {

bool IsFullScreen(AdFormat format) {
  return format == AdFormat::Rewarded || format == AdFormat::Interstitial ||
         format == AdFormat::AppOpen;
}

}  // namespace

void AdMediation::SetSdkKey(std::string key) {
  sdkKey_ = std::move(key);
  engine::Log::Debug(kTag, "service key {}", MaskKey(sdkKey_));
}

void AdMediation::InitializeSdk() {
  // Repeated calls change nothing, so the countdown is not restarted and onSdkInitialized fires
  // once.
  if (initialized_ || initialising_) {
    return;
  }
  if (sdkKey_.empty()) {
    engine::Log::Error(kTag, "no service key set; the service stays uninitialised");
    return;
  }
  initialising_ = true;
  initialiseLeft_ = kInitialiseSeconds;
}

void AdMediation::Load(AdFormat format, const std::string& unitId) {
  if (!IsFullScreen(format)) {
    engine::Log::Warning(kTag, "Load serves full-screen formats; {} ignored", AdFormatName(format));
    return;
  }
  if (!initialized_) {
    // The unit id is captured by value because the call runs after Load has returned.
    services_.Post([this, format, unitId] {
      events(format).onLoadFailed.Invoke(unitId, "the service is not initialised");
    });
    return;
  }
  Slot& s = slot(format);
  // The slot keeps its earlier unit id here, so the events that follow name that unit even if this
  // call asked for another.
  if (s.ad.state() == AdState::Loading || s.ad.state() == AdState::Showing) {
    return;  // a load already on its way, or the ad on screen, answers this one
  }
  // A ready ad for a different unit is not kept: the slot takes the new id and loads again.
  if (s.ad.ready() && s.unitId == unitId) {
    return;
  }
  s.unitId = unitId;
  StartLoad(format);
}

bool AdMediation::IsReady(AdFormat format, const std::string& unitId) const {
  const Slot& s = slot(format);
  return s.ad.ready() && s.unitId == unitId;
}

void AdMediation::Show(AdFormat format, const std::string& unitId) {
  Slot& s = slot(format);
  if (!IsFullScreen(format) || !IsReady(format, unitId)) {
    FailDisplay(format, unitId, "no ad is ready for this unit");
    return;
  }
  // A failed render uses the ad up, so the caller has to load again before the next Show.
  if (services_.DrawChance(services_.settings().displayFailureRate)) {
    s.ad.Clear();
    FailDisplay(format, unitId, "the ad failed to render");
    return;
  }
  auto ad = std::make_unique<FullScreenAd>(format, AdService::Mediation, services_.settings(),
                                           s.creative);
  ad->onReward = [this, format, unitId] { events(format).onRewardReceived.Invoke(unitId); };
  ad->onClosed = [this, format, unitId] {
    slot(format).ad.EndShow();
    events(format).onHidden.Invoke(unitId);
  };
  // The slot is marked as showing only after AdServices accepts the ad. When another ad holds the
  // screen, this one stays ready for a later Show.
  if (!services_.ShowFullScreen(std::move(ad))) {
    FailDisplay(format, unitId, "another ad is on screen");
    return;
  }
  s.ad.BeginShow();
}

void AdMediation::CreateBanner(const std::string& unitId, AdPosition) {
  slot(AdFormat::Banner).unitId = unitId;
  StartLoad(AdFormat::Banner);
}

void AdMediation::CreateMRec(const std::string& unitId, AdPosition) {
  slot(AdFormat::MRec).unitId = unitId;
  StartLoad(AdFormat::MRec);
}

void AdMediation::Step(float dt) {
  if (initialising_) {
    initialiseLeft_ -= dt;
    if (initialiseLeft_ <= 0.0f) {
      initialising_ = false;
      // Set before the signal so that a listener can call Load straight away.
      initialized_ = true;
      engine::Log::Info(kTag, "initialised");
      onSdkInitialized.Invoke();
    }
  }
  for (Slot& s : slots_) {
    s.ad.Step(dt);
  }
  StepStripRetry(AdFormat::Banner, dt);
  StepStripRetry(AdFormat::MRec, dt);
}

void AdMediation::StartLoad(AdFormat format) {
  Slot& s = slot(format);
  // The order of draws (creative, fill, latency) is part of what a seed replays; reordering them
  // changes the ads that follow.
  s.creative = services_.DrawCreative();
  const bool fills = services_.DrawChance(services_.settings().Fill(AdService::Mediation, format));
  s.ad.StartLoad(services_.DrawLatency(), fills,
                 [this, format](const std::optional<std::string>& error) {
                   Slot& loaded = slot(format);
                   if (error) {
                     // Only the banner and MREC retry by themselves; a full-screen format waits
                     // for the next Load.
                     if (!IsFullScreen(format)) {
                       loaded.retryLeft = kStripRetrySeconds;
                     }
                     events(format).onLoadFailed.Invoke(loaded.unitId, *error);
                     return;
                   }
                   // Nothing resets this, so a strip that has loaded once still counts as loaded
                   // during a later load.
                   loaded.everLoaded = true;
                   events(format).onLoaded.Invoke(loaded.unitId);
                 });
}

void AdMediation::FailDisplay(AdFormat format, const std::string& unitId, std::string error) {
  engine::Log::Warning(kTag, "{} ad not shown: {}", AdFormatName(format), error);
  services_.Post([this, format, unitId, error = std::move(error)] {
    events(format).onDisplayFailed.Invoke(unitId, error);
  });
}

void AdMediation::StepStripRetry(AdFormat format, float dt) {
  Slot& s = slot(format);
  // Zero or less means no retry is pending. The step that crosses zero starts one load, and later
  // steps return here until another failure sets the wait again.
  if (s.retryLeft <= 0.0f) {
    return;
  }
  s.retryLeft -= dt;
  if (s.retryLeft <= 0.0f) {
    StartLoad(format);
  }
}

}  // namespace platform

/*
 * Simulates a service that must be initialised before it loads anything. Requests only record
 * work, and Step carries it out in order: initialisation, full-screen loads, then banners.
 * Requests that can be answered at once go through AdServices::Post, so their completions still
 * run after the call returns.
 */
#include "platform/ads/mobile_ads.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/ads/ad_services.h"

namespace platform {

void MobileAds::Initialize(InitDone done) {
  if (initialized_) {
    services_.Post([done = std::move(done)] {
      if (done) {
        done("ready");
      }
    });
    return;
  }
  initDone_ = std::move(done);
  initialising_ = true;
  initialiseLeft_ = kInitialiseSeconds;
}

void MobileAds::LoadAd(AdFormat format, const std::string& unitId, const AdRequest&,
                       LoadDone done) {
  if (format != AdFormat::Interstitial && format != AdFormat::Rewarded) {
    services_.Post([done = std::move(done)] { done(nullptr, "format not served"); });
    return;
  }
  if (!initialized_) {
    services_.Post([done = std::move(done)] { done(nullptr, "the service is not initialised"); });
    return;
  }
  auto load = std::make_unique<PendingLoad>();
  load->ad =
      std::make_shared<MobileAdsFullScreenAd>(services_, format, unitId, services_.DrawCreative());
  load->done = std::move(done);
  const bool fills = services_.DrawChance(services_.settings().Fill(AdService::MobileAds, format));
  // No completion goes to the slot; Step watches its state instead and calls load->done with the
  // ad.
  load->slot.StartLoad(services_.DrawLatency(), fills, nullptr);
  loads_.push_back(std::move(load));
}

std::shared_ptr<BannerView> MobileAds::CreateBanner(const std::string&, AdSize, AdPosition) {
  auto banner = std::make_shared<BannerView>(services_);
  // Only a weak reference is kept, so the caller must hold the returned banner or it disappears.
  banners_.push_back(banner);
  return banner;
}

std::shared_ptr<BannerView> MobileAds::visibleBanner() const {
  // With several banners visible, the earliest created wins.
  for (const auto& weak : banners_) {
    auto banner = weak.lock();
    if (banner && banner->visible()) {
      return banner;
    }
  }
  return nullptr;
}

void MobileAds::Step(float dt) {
  if (initialising_) {
    initialiseLeft_ -= dt;
    if (initialiseLeft_ <= 0.0f) {
      initialising_ = false;
      initialized_ = true;
      engine::Log::Info(kTag, "initialised");
      // initialized_ is already true here, so the completion can call LoadAd straight away, and
      // that load is first stepped in this same Step.
      InitDone done = std::move(initDone_);
      initDone_ = nullptr;
      if (done) {
        done("ready");
      }
    }
  }
  std::vector<std::unique_ptr<PendingLoad>> finished;
  for (auto& load : loads_) {
    load->slot.Step(dt);
    if (load->slot.state() != AdState::Loading) {
      // Finished loads leave loads_ before their completions run, because a completion may call
      // LoadAd, and growing the vector during the loop above would invalidate its iterators.
      finished.push_back(std::move(load));
    }
  }
  // Moving a load out left a null pointer in its place.
  std::erase(loads_, nullptr);
  for (auto& load : finished) {
    if (load->slot.ready()) {
      load->done(load->ad, std::nullopt);
    } else {
      load->done(nullptr, std::string(AdSlot::kNoFillError));
    }
  }
  std::erase_if(banners_, [](const std::weak_ptr<BannerView>& weak) { return weak.expired(); });
  const std::vector<std::weak_ptr<BannerView>> banners = banners_;  // a load may make another
  for (const auto& weak : banners) {
    if (auto banner = weak.lock()) {
      banner->Step(dt);
    }
  }
}

}  // namespace platform

/*
 * Connects the panel's buttons to requests on the ad manager and tallies the answers. Enabling
 * attaches a handler to each button by node name; the ad callbacks and the event only raise
 * counters, and Update turns those counters into the status text. Callbacks hold a Ref and test
 * it, because an answer may come after the lab is gone.
 */
#include "scenes/ads_lab/ads_lab.h"

#include <fmt/format.h>

#include "engine/ui/kit/widget_kit.h"
#include "park/ads/advertisement_manager.h"
#include "park/core/event_manager.h"

namespace scenes {
namespace {

constexpr const char* kButtons = "Panel/Buttons/";

}  // namespace

void AdsLab::OnEnable() {
  Listen("Rewarded", &AdsLab::WatchRewarded);
  Listen("LevelUpReward", &AdsLab::WatchLevelUpReward);
  Listen("Interstitial", &AdsLab::ShowInterstitial);
  Listen("Banner", &AdsLab::ToggleBanner);
  Listen("MRec", &AdsLab::ToggleMRec);
  engine::Ref<AdsLab> self(this);
  // OnDisable clears only the buttons, so this subscription is handed to KeepWhileEnabled instead
  // of being dropped there.
  KeepWhileEnabled(EventManager::StartListening(EventKind::LEVEL_UP_REWARD_TRIPLED, [self] {
    if (self) {
      self->tripledLevelUps_ += 1;
    }
  }));
}

void AdsLab::OnDisable() {
  // These names must match the ones given to Listen in OnEnable. A button left out would gain a
  // second handler on the next enable, and one click would then act twice.
  for (const char* name : {"Rewarded", "LevelUpReward", "Interstitial", "Banner", "MRec"}) {
    if (auto* button = panel.Find<engine::ui::Button>(std::string(kButtons) + name)) {
      button->onClick.RemoveAllListeners();
    }
  }
}

void AdsLab::Update() {
  ShowStatus();
}

void AdsLab::Listen(const char* name, void (AdsLab::*action)()) {
  auto* button = panel.Find<engine::ui::Button>(std::string(kButtons) + name);
  if (button == nullptr) {
    return;
  }
  engine::Ref<AdsLab> self(this);
  button->onClick.AddListener([self, action] {
    if (self) {
      (self.get()->*action)();
    }
  });
}

void AdsLab::WatchRewarded() {
  engine::Ref<AdsLab> self(this);
  AdvertisementManager::Instance->ShowRewardedAds(
      [self] {
        if (self) {
          self->rewards_ += 1;
        }
      },
      [self] {
        if (self) {
          self->closes_ += 1;
        }
      });
}

void AdsLab::WatchLevelUpReward() {
  AdvertisementManager::Instance->ShowRewardedAdToTrippleLevelUp();
}

void AdsLab::ShowInterstitial() {
  AdvertisementManager::Instance->ShowHighInterstitialAd();
}

void AdsLab::ToggleBanner() {
  // The flag records what was last asked for, not whether an ad appeared: the first press shows,
  // the second hides.
  bannerOn_ = !bannerOn_;
  bannerOn_ ? AdvertisementManager::Instance->ShowBanner()
            : AdvertisementManager::Instance->HideBanner();
}

void AdsLab::ToggleMRec() {
  mrecOn_ = !mrecOn_;
  mrecOn_ ? AdvertisementManager::Instance->ShowMRecAds()
          : AdvertisementManager::Instance->HideMRecAds();
}

void AdsLab::ShowStatus() {
  const AdvertisementManager* ads = AdvertisementManager::Instance;
  if (ads == nullptr) {
    return;
  }
  std::string status = fmt::format(
      "Rewards: {}  Level-up rewards: {}  Closed: {}\nAds shown: {}  Rewarded ready: {}", rewards_,
      tripledLevelUps_, closes_, AdvertisementManager::_totalAdsCount,
      ads->IsVideoAvailable() ? "yes" : "no");
  // Update comes here every frame, so the caption is written only when the text has changed.
  if (status != shown_) {
    shown_ = status;
    engine::ui::WidgetKit::SetCaption(panel, "Panel/Status", status);
  }
}

}  // namespace scenes

/*
 * Offers boosters in turn and drives each offer through its states. ShowBooster picks the booster,
 * fills the ring's timer and stores two callbacks, one that starts the booster and one that
 * restarts the interval timer. Update then either lets the offer expire or, once OnVideoWatched
 * has run, counts the booster's duration before going back to Disabled. The same `timer` serves
 * both counts, so it must be refilled at each change of state.
 */
#include "park/boosters/round_booster_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "park/ads/advertisement_manager.h"
#include "park/analytics/analytics_manager.h"
#include "park/boosters/customers_bus_booster.h"
#include "park/boosters/profit_booster.h"
#include "park/boosters/round_booster_timer.h"
#include "park/boosters/speed_booster.h"
#include "park/sim/speed_booster_query.h"

namespace General::RoundBooster {

void RoundBoosterManager::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(boosters, parent, pulseAnimator, videoWaitingProgressbar, iconImage1, iconImage2,
        shiningStars);
}

void RoundBoosterManager::Awake() {
  Instance = this;
}

void RoundBoosterManager::Start() {
  // The query and the ad manager keep these callbacks outside this object, so each holds a Ref:
  // with the manager gone, the first answers false and the second does nothing.
  SpeedBoosterQuery::SetSource([self = engine::Ref<RoundBoosterManager>(this)] {
    const BoosterBase* speed = self ? self->GetBoosterByIndex(0) : nullptr;
    return speed != nullptr && speed->IsActivated();
  });
  if (AdvertisementManager::Instance) {
    AdvertisementManager::Instance->roundBoosterVideoWatched =
        [self = engine::Ref<RoundBoosterManager>(this)] {
          if (self) {
            self->OnVideoWatched();
          }
        };
  }
}

void RoundBoosterManager::OnDestroy() {
  // Only the current instance clears the shared hooks; an older one destroyed after its
  // replacement awoke would otherwise disconnect the new one.
  if (Instance != this) {
    return;
  }
  Instance = nullptr;
  SpeedBoosterQuery::SetSource(nullptr);
  if (AdvertisementManager::Instance) {
    AdvertisementManager::Instance->roundBoosterVideoWatched = nullptr;
  }
}

BoosterBase* RoundBoosterManager::GetBoosterByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(boosters.size())) {
    return nullptr;
  }
  return boosters[static_cast<size_t>(index)].get();
}

void RoundBoosterManager::SendAppearEvent(const BoosterBase& booster) {
  if (AnalyticsManager::Instance == nullptr) {
    return;
  }
  if (dynamic_cast<const ProfitBooster*>(&booster)) {
    AnalyticsManager::Instance->SendEvent("roundBooster_profitx2_appear");
  } else if (dynamic_cast<const SpeedBooster*>(&booster)) {
    AnalyticsManager::Instance->SendEvent("roundBooster_speed_appear");
  } else if (dynamic_cast<const CustomersBusBooster*>(&booster)) {
    AnalyticsManager::Instance->SendEvent("roundBooster_customers_bus_appear");
  }
}

void RoundBoosterManager::ShowIcons(const BoosterBase& booster) {
  if (videoWaitingProgressbar) {
    videoWaitingProgressbar->SetSprite(booster.CircleSprite);
  }
  for (engine::ui::Image* icon : {iconImage1.get(), iconImage2.get()}) {
    if (icon != nullptr) {
      icon->SetSprite(booster.IconSprite);
    }
  }
}

void RoundBoosterManager::ShowBooster() {
  BoosterBase* booster = GetBoosterByIndex(boostersCounter);
  if (booster == nullptr) {
    engine::Log::Warning("[RoundBoosterManager]", "no booster to offer");
    return;
  }
  // A booster was found, so the list is not empty and the modulo is valid; with three boosters, 2
  // is followed by 0.
  boostersCounter = (boostersCounter + 1) % static_cast<int32_t>(boosters.size());
  SendAppearEvent(*booster);
  // Copied for the manager's own Activated count; the booster keeps a separate timer that
  // StartEffect fills.
  boosterDuration = booster->Duration;
  if (parent) {
    parent->SetActive(true);
  }
  FireOnParent("SlideIn");
  timer = videoWaitingDuration;
  startBoosterAction = [ref = engine::Ref<BoosterBase>(booster)] {
    if (ref) {
      ref->StartEffect();
    }
  };
  auto* roundTimer = GetComponent<RoundBoosterTimer>();
  // Without a RoundBoosterTimer on this object the Ref is empty and the callback does nothing.
  onWaitingVideoTimeOver = [ref = engine::Ref<RoundBoosterTimer>(roundTimer)] {
    if (ref) {
      ref->StartTimer();
    }
  };
  ShowIcons(*booster);
  state = State::VideoWaiting;
  if (shiningStars) {
    shiningStars->StartShining();
  }
  Invoke("StartBounceAnimation", kBounceDelay, [this] { StartBounceAnimation(); });
}

void RoundBoosterManager::StartBounceAnimation() {
  FirePulse("StartBounce");
}

void RoundBoosterManager::Update() {
  switch (state) {
    case State::VideoWaiting:
      WaitForVideo();
      break;
    case State::Activated:
      RunActivated();
      break;
    case State::Disabled:
      break;
  }
}

void RoundBoosterManager::WaitForVideo() {
  if (timer > 0.0f) {
    timer -= engine::Time::unscaledDeltaTime;
    if (videoWaitingProgressbar && videoWaitingDuration > 0.0f) {
      // The ring shows the share of waiting time left: 12 s of 30 fill it to 0.4.
      videoWaitingProgressbar->SetFillAmount(timer / videoWaitingDuration);
    }
    // The frame that takes the timer to zero or below also returns here, so the offer expires one
    // frame later.
    return;
  }
  if (onWaitingVideoTimeOver) {
    onWaitingVideoTimeOver();
  }
  if (shiningStars) {
    shiningStars->StopShining();
  }
  Disable();
}

void RoundBoosterManager::RunActivated() {
  if (timer > 0.0f) {
    timer -= engine::Time::unscaledDeltaTime;
    return;
  }
  Disable();
}

void RoundBoosterManager::Disable() {
  // After a watched ad the button has already slid out in OnVideoWatched, so only an expiring
  // offer slides out here.
  if (state != State::Activated) {
    FireOnParent("SlideOut");
  }
  state = State::Disabled;
}

void RoundBoosterManager::OnClick_WatchVideo() {
  // The button can still be clicked while it slides out, so a click counts only during the wait.
  if (state == State::VideoWaiting && AdvertisementManager::Instance) {
    AdvertisementManager::Instance->ShowRewardedAdToActivateRoundBooster();
  }
}

void RoundBoosterManager::OnVideoWatched() {
  FirePulse("StopBounce");
  // Replaces what was left of the waiting time: an offer taken with 12 s on the ring and a 30 s
  // booster counts from 30.
  timer = boosterDuration;
  if (startBoosterAction) {
    startBoosterAction();
  }
  if (shiningStars) {
    shiningStars->StopShining();
  }
  FireOnParent("SlideOut");
  // Despite its name, this callback runs after a watched ad too, so both outcomes restart the
  // interval timer that leads to the next offer.
  if (onWaitingVideoTimeOver) {
    onWaitingVideoTimeOver();
  }
  state = State::Activated;
}

// With no parent or no animator on it the trigger is skipped, and the offer's states run on
// without the slide.
void RoundBoosterManager::FireOnParent(const char* trigger) {
  if (auto* animator = parent ? parent->GetComponent<engine::anim::Animator>() : nullptr) {
    animator->SetTrigger(trigger);
  }
}

void RoundBoosterManager::FirePulse(const char* trigger) {
  if (pulseAnimator) {
    pulseAnimator->SetTrigger(trigger);
  }
}

}  // namespace General::RoundBooster

/*
 * Keeps one static profit multiplier and runs the ten-minute doubling from click to countdown. A
 * click asks for a rewarded ad; the doubling begins when PROFIT_DOUBLED_10MINS arrives, and Update
 * then counts down to EndDoubling, which halves the multiplier and raises the ended event. The
 * round booster's two events go through the same ProfitDoubled and ProfitDoubleStopped, so
 * overlapping doublings multiply and may end in either order.
 */
#include "park/boosters/boost_buttons.h"

#include <algorithm>

#include "engine/core/time.h"
#include "park/ads/advertisement_manager.h"
#include "park/analytics/analytics_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/core/utilities.h"
#include "park/menus/menu_sound.h"

int32_t BoostButtons::cashMultiplier() {
  return cashMultiplier_;
}

void BoostButtons::SetCashMultiplier(int32_t value) {
  cashMultiplier_ = value;
}

void BoostButtons::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(doubleProfit10MinsBtn, doubleTimer, double10MinTxt);
}

void BoostButtons::OnEnable() {
  if (doubleProfit10MinsBtn) {
    doubleProfit10MinsBtn->onClick.AddListener([this] { DoubleProfit10Mins(); });
  }
  KeepWhileEnabled(EventManager::StartListening(EventKind::PROFIT_DOUBLED_10MINS,
                                                [this] { DoubleProfit10MinsSuccess(); }));
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::PROFIT_DOUBLED_30SECS, [] { ProfitDoubled(); }));
  KeepWhileEnabled(EventManager::StartListening(EventKind::PROFIT_DOUBLED_30SECS_ENDED,
                                                [] { ProfitDoubleStopped(); }));
}

void BoostButtons::OnDisable() {
  if (doubleProfit10MinsBtn) {
    doubleProfit10MinsBtn->onClick.RemoveAllListeners();
  }
}

void BoostButtons::Start() {
  boosted10Min = false;
  // The multiplier is static and outlives this component, so a doubling cut short by a scene
  // change would otherwise carry over.
  cashMultiplier_ = 1;
}

void BoostButtons::ProfitDoubled() {
  cashMultiplier_ *= 2;
}

void BoostButtons::ProfitDoubleStopped() {
  cashMultiplier_ /= 2;
  // An end without a matching start halves 1 to 0 in integer division, and a zero factor would
  // cancel income, so it goes back to 1.
  if (cashMultiplier_ <= 0) {
    cashMultiplier_ = 1;
  }
}

void BoostButtons::DoubleProfit10Mins() {
  if (boosted10Min) {
    return;
  }
  if (AdvertisementManager::Instance) {
    // ShowRewardedAds is passed no reward type, so the type has to be in the manager before the
    // call.
    AdvertisementManager::Instance->advertisementType = AdvertisementType::ProfitDoubled10Mins;
    AdvertisementManager::Instance->ShowRewardedAds(nullptr, nullptr);
  }
  PlayMenuSound(buttonClickSfx);
}

void BoostButtons::DoubleProfit10MinsSuccess() {
  boosted10Min = true;
  ProfitDoubled();
  if (doubleTimer) {
    doubleTimer->SetActive(true);
  }
  double10minTimer = kDoublingSeconds;
  if (doubleProfit10MinsBtn) {
    doubleProfit10MinsBtn->SetInteractable(false);
  }
  if (AnalyticsManager::Instance) {
    AnalyticsManager::Instance->OnDelaySendAttributionAEvent("profitBooster_video");
  }
}

void BoostButtons::Update() {
  // During the countdown the level check is skipped, so the button keeps its visibility and is
  // merely not clickable.
  if (boosted10Min) {
    CountDown();
  } else if (doubleProfit10MinsBtn) {
    doubleProfit10MinsBtn->gameObject()->SetActive(GameManager::CurrentPlayLv() > kHiddenUpToLevel);
  }
}

void BoostButtons::CountDown() {
  double10minTimer -= engine::Time::unscaledDeltaTime;
  if (double10MinTxt) {
    // The last frame may overshoot below zero; the badge then reads 00:00, not a negative time.
    double10MinTxt->SetText(Utilities::FloatToTime(std::max(double10minTimer, 0.0f), "#00:00"));
  }
  if (double10minTimer <= 0.0f) {
    EndDoubling();
  }
}

void BoostButtons::EndDoubling() {
  double10minTimer = 0.0f;
  ProfitDoubleStopped();
  if (doubleTimer) {
    doubleTimer->SetActive(false);
  }
  boosted10Min = false;
  if (doubleProfit10MinsBtn) {
    doubleProfit10MinsBtn->SetInteractable(true);
  }
  // Raised last, so listeners find the multiplier already halved and boosted10Min false.
  EventManager::TriggerEvent(EventKind::PROFIT_DOUBLED_10MINS_ENDED);
}

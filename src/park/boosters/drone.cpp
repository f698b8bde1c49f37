/*
 * Sends a drone across the screen at intervals and turns a tap on it into a currency reward.
 * Update fills the timer and calls SendDrone, which stops the timer and builds the whole flight as
 * one tween sequence; DisableDrone brings the drone home and lets the timer run again. A tap leads
 * to the ten-fold panel or straight to an ad, and DRONE_AD_WATCHED comes back to AdWatched for
 * both. The amount waits in `reward` between the tap or ad and the payment, so CalculateReward
 * must run before a panel shows or pays it.
 */
#include "park/boosters/drone.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_tweens.h"
#include "park/ads/advertisement_manager.h"
#include "park/analytics/analytics_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/core/nice_currency_format.h"
#include "park/menus/menu_sound.h"
#include "park/sim/customer_spawner.h"

void Drone::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(droneBtn, droneTransform, waypoints, droneRewardPanel, closeRewardBtn, rewardTxt,
        droneReward10xPanel, close10xRewardBtn, get10xRewardBtn, rewardOriginalTxt, reward10xTxt);
}

void Drone::OnEnable() {
  if (droneBtn) {
    droneBtn->onClick.AddListener([this] { DroneClicked(); });
  }
  if (closeRewardBtn) {
    closeRewardBtn->onClick.AddListener([this] { ClosePanel(); });
  }
  if (get10xRewardBtn) {
    get10xRewardBtn->onClick.AddListener([this] { WatchAd(); });
  }
  if (close10xRewardBtn) {
    close10xRewardBtn->onClick.AddListener([this] { Close10xPanel(); });
  }
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::DRONE_AD_WATCHED, [this] { AdWatched(); }));
}

void Drone::OnDisable() {
  for (engine::ui::Button* button :
       {droneBtn.get(), closeRewardBtn.get(), get10xRewardBtn.get(), close10xRewardBtn.get()}) {
    if (button != nullptr) {
      button->onClick.RemoveAllListeners();
    }
  }
}

void Drone::Update() {
  if (timerActive && GameManager::CurrentPlayLv() >= kFirstFlyingLevel) {
    timer += engine::Time::deltaTime;
  }
  // With no ad ready the timer keeps its count, so the drone leaves in the first frame an ad
  // becomes available.
  if (timer >= period && AdvertisementManager::Instance &&
      AdvertisementManager::Instance->IsVideoAvailable()) {
    SendDrone();
  }
  const engine::input::Input& input = engine::input::Input::Current();
  if (input.touchCount() > 0) {
    // Moves the origin from the screen corner to its centre: on a 1920 by 1080 screen a touch at
    // (1000, 500) is stored as (40, -40).
    const glm::vec2 halfScreen{engine::ui::Screen::width() / 2, engine::ui::Screen::height() / 2};
    lastTouchPosition = input.GetTouch(0).position - halfScreen;
  }
}

glm::vec3 Drone::RandomWaypoint() const {
  // Waypoint 0 is the home position, so the draw starts at 1; SendDrone makes sure there are at
  // least two waypoints.
  const int index = engine::Random::Range(1, static_cast<int>(waypoints.size()));
  const engine::Transform* point = waypoints[static_cast<size_t>(index)].get();
  return point != nullptr ? point->position() : droneTransform->position();
}

void Drone::SendDrone() {
  timer = 0.0f;
  timerActive = false;
  if (droneBtn) {
    droneBtn->SetInteractable(true);
  }
  if (!droneTransform || waypoints.size() < 2) {
    engine::Log::Warning("[Drone]", "no drone or no waypoints to fly to");
    return;
  }
  // A flight killed in the middle of a wiggle can leave the drone enlarged, so each flight starts
  // from scale 1.
  droneTransform->SetLocalScale(glm::vec3(1.0f));
  droneSequence = engine::tween::NewSequence();
  droneSequence.SetUpdate(true);
  // Both stops are drawn now, while the sequence is being built, and may turn out to be the same
  // waypoint.
  droneSequence.Append(engine::tween::DOMove(droneTransform.get(), RandomWaypoint(), kLegSeconds));
  DOWiggle();
  droneSequence.Append(engine::tween::DOMove(droneTransform.get(), RandomWaypoint(), kLegSeconds));
  DOWiggle();
  // Without a rectangle there is no anchored position to fly to; the leg to the last touch is left
  // out, but its wiggle still plays.
  if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(droneTransform.get())) {
    droneSequence.Append(engine::ui::DOAnchorPos(rect, lastTouchPosition, kLegSeconds));
  }
  DOWiggle();
  // The drone may be destroyed before the tween ends, so the callback holds a Ref and tests it
  // instead of capturing this.
  droneSequence.OnComplete([self = engine::Ref<Drone>(this)] {
    if (self) {
      self->DisableDrone();
    }
  });
  if (AnalyticsManager::Instance) {
    AnalyticsManager::Instance->OnDelaySendAttributionAEvent("appearFlyingDuck");
  }
}

void Drone::DOWiggle() {
  // One wiggle takes 2 x (0.2 + 0.2) = 0.8 s, so three of them and three legs of 1 s make the
  // flight's 5.4 s.
  for (int i = 0; i < 2; ++i) {
    droneSequence.Append(
        engine::tween::DOScale(droneTransform.get(), kWiggleScale, kWiggleHalfSeconds));
    droneSequence.Append(engine::tween::DOScale(droneTransform.get(), 1.0f, kWiggleHalfSeconds));
  }
}

// Ends a flight whether it completed or was cut short by the ad or the panel. The sequence is
// killed first so that it does not pull against the move home.
void Drone::DisableDrone() {
  droneSequence.Kill(false);
  if (droneBtn) {
    droneBtn->SetInteractable(false);
  }
  if (!droneTransform || waypoints.empty() || !waypoints[0]) {
    // With no home to fly to, the wait for the next flight starts at once; otherwise it starts on
    // arrival.
    timerActive = true;
    return;
  }
  engine::tween::DOMove(droneTransform.get(), waypoints[0]->position(), kHomeSeconds)
      .OnComplete([self = engine::Ref<Drone>(this)] {
        if (self) {
          self->timerActive = true;
        }
      });
}

float Drone::RewardFactor(int32_t slidesLevel) {
  if (slidesLevel < 4) {
    return 1.2f;
  }
  return slidesLevel < 8 ? 0.85f : 0.45f;
}

void Drone::CalculateReward() {
  // Cleared first, so that an early return leaves nothing to pay instead of the previous amount.
  reward = 0;
  GameManager* game = GameManager::Instance;
  const auto* spawner = engine::SceneManager::Current().FindObjectOfType<CustomerSpawner>();
  if (game == nullptr || spawner == nullptr) {
    return;
  }
  const std::vector<SlidesParameters>& table = spawner->locationSettings.slidesLevels;
  if (table.empty()) {
    engine::Log::Warning("[Drone]", "the slides table is empty; no reward");
    return;
  }
  const int32_t slidesLevel = game->CurrentLocation().slidesLevel;
  // Past the table's end the last entry prices the reward rather than reading beyond it.
  const size_t position =
      std::min(static_cast<size_t>(std::max(slidesLevel - 1, 0)), table.size() - 1);
  const float price = static_cast<float>(static_cast<double>(table[position].nextLevelPrice));
  // The fraction is dropped before the location's multiplier applies. At slides level 5 with a
  // price of 10000 in entry 4 and a multiplier of 2, this gives 8500 and then 17000.
  reward = static_cast<uint64_t>(RewardFactor(slidesLevel) * price);
  reward *= static_cast<uint64_t>(game->GetCurrentLocationSettings().multiplier);
}

void Drone::DroneClicked() {
  if (!droneX10Reward && GameManager::CurrentPlayLv() > kTenFoldUpToLevel) {
    WatchAd();
    return;
  }
  CalculateReward();
  // From here `reward` holds a tenth, which the text below and AdWatched multiply back. Integer
  // division loses the last digit: 1234 becomes 123, and the ad pays 1230.
  reward /= kTenFold;
  SetShown(droneReward10xPanel.get(), true);
  if (rewardOriginalTxt) {
    rewardOriginalTxt->SetText(NiceCurrencyFormat::GetValue(reward));
  }
  if (reward10xTxt) {
    reward10xTxt->SetText(NiceCurrencyFormat::GetValue(kTenFold * reward));
  }
}

void Drone::WatchAd() {
  if (AdvertisementManager::Instance) {
    AdvertisementManager::Instance->advertisementType = AdvertisementType::Drone;
    AdvertisementManager::Instance->ShowRewardedAds(nullptr, nullptr);
  }
}

void Drone::AdWatched() {
  // The switch alone does not tell the paths apart, since up to level 20 the ten-fold panel also
  // opens with it off. The panel's state must be read before it is hidden.
  const bool tenFoldOpen = droneReward10xPanel && droneReward10xPanel->activeSelf();
  if (droneX10Reward || tenFoldOpen) {
    SetShown(droneReward10xPanel.get(), false);
    Pay(kTenFold * reward);
    PlayMenuSound(closePanelSfx);
    DisableDrone();
  } else {
    SetShown(droneRewardPanel.get(), true);
    PlayMenuSound(openPanelSfx);
    DisableDrone();
    // The plain path skipped the calculation at the tap, so the amount is worked out here and kept
    // until ClosePanel pays it.
    CalculateReward();
    if (rewardTxt) {
      rewardTxt->SetText(NiceCurrencyFormat::GetValue(reward));
    }
  }
  if (AnalyticsManager::Instance) {
    AnalyticsManager::Instance->OnDelaySendAttributionAEvent("watchFlyingDuck_video");
  }
}

void Drone::ClosePanel() {
  SetShown(droneRewardPanel.get(), false);
  Pay(reward);
  PlayMenuSound(closePanelSfx);
}

void Drone::Close10xPanel() {
  SetShown(droneReward10xPanel.get(), false);
  // No ad was watched on this path, so nothing has sent the drone home yet; for ClosePanel,
  // AdWatched has already done so.
  DisableDrone();
  Pay(reward);
  PlayMenuSound(closePanelSfx);
}

void Drone::Pay(uint64_t amount) {
  EventManager::TriggerEvent(EventKind::SHOW_COIN_SPLASH);
  if (GameManager::Instance) {
    GameManager::Instance->AddSoftCurrency(amount, GameManager::Instance->currentLocationNumber());
  }
}

void Drone::SetShown(engine::GameObject* panel, bool shown) {
  if (panel != nullptr) {
    panel->SetActive(shown);
  }
}

/*
 * Runs the castle panel with its three capacity and frequency upgrades, and the plus sign that
 * draws attention to it. StateOf supplies the numbers of a track and PartsOf its widgets, so
 * RefreshState and UpdatePrice serve all three tracks. Upgrade events redraw a track's texts and
 * float a label over its button; coin changes refresh which buttons are on. Both paths end in
 * CheckPlusButtonWigging, which derives the plus sign's animation from the buttons themselves.
 */
#include "park/menus/upgrade_menu.h"

#include <functional>
#include <string>

#include "engine/core/instantiate.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "park/core/balance_math.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/core/nice_currency_format.h"
#include "park/menus/menu_sound.h"
#include "park/menus/panel_popup.h"
#include "park/menus/upgrade_offer.h"

namespace {

// The menu's price: the formula × the multiplier in signed 32-bit arithmetic, widened with
// its sign and then read unsigned, as the purse is compared.
uint64_t MenuPrice(int32_t formula, int32_t multiplier) {
  // Multiplying as unsigned makes an overflow wrap instead of being undefined. For example
  // 1,500,000,000 × 2 wraps to -1,294,967,296, which widened and read unsigned is
  // 18,446,744,072,414,584,320, a price far above the true product.
  const int32_t product =
      static_cast<int32_t>(static_cast<uint32_t>(formula) * static_cast<uint32_t>(multiplier));
  return static_cast<uint64_t>(static_cast<int64_t>(product));
}

}  // namespace

void UpgradeMenu::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(menuPanel, uLobbyCapacityBtn, uQueueCapacityBtn, uQueueFrequencyBtn, uLobbyCapacityAdObj,
        uQueueCapacityAdObj, uQueueFrequencyAdObj, closeBtn, backPanelBtn, lobbyLevel, queueLevel,
        frequencyLevel, levelUpTemplate, castlePlusAnimator, castleUpgradeNotification);
}

void UpgradeMenu::OnEnable() {
  const auto listen = [this](EventKind kind, std::function<void()> handler) {
    KeepWhileEnabled(EventManager::StartListening(kind, std::move(handler)));
  };
  listen(EventKind::UPGRADE_LOBBY_CAPACITY, [this] { UpdateLobbyCapacityPrice(); });
  listen(EventKind::UPGRADE_QUEUE_CAPACITY, [this] { UpdateQueueCapacityPrice(); });
  listen(EventKind::UPGRADE_QUEUE_FREQUENCY, [this] { UpdateFrequencyPrice(); });
  listen(EventKind::PLAYER_SOFT_CURRENCY_UPDATED, [this] { UpdateButtonStates(); });
  listen(EventKind::OPEN_CASTLE_MENU, [this] { OpenPanel(); });
  listen(EventKind::LOCATION_SWITCHED, [this] { LocationSwitched(); });
  const auto click = [](engine::ui::Button* button, std::function<void()> handler) {
    if (button != nullptr) {
      button->onClick.AddListener(std::move(handler));
    }
  };
  click(uLobbyCapacityBtn.get(), [this] { UpgradeLobbyCapacity(); });
  click(uQueueCapacityBtn.get(), [this] { UpgradeQueueCapacity(); });
  click(uQueueFrequencyBtn.get(), [this] { UpgradeQueueFrequency(); });
  click(closeBtn.get(), [this] { ClosePanel(); });
  click(backPanelBtn.get(), [this] { ClosePanel(); });
}

// Covers the same five buttons that OnEnable wires. A button added there has to be added here too,
// or its handlers would pile up with each enable.
void UpgradeMenu::OnDisable() {
  for (engine::ui::Button* button :
       {uLobbyCapacityBtn.get(), uQueueCapacityBtn.get(), uQueueFrequencyBtn.get(), closeBtn.get(),
        backPanelBtn.get()}) {
    if (button != nullptr) {
      button->onClick.RemoveAllListeners();
    }
  }
}

void UpgradeMenu::Start() {
  LocationSwitched();
}

// The button states come last because the plus sign is judged by them: the checks made inside the
// price updates still see the buttons as they were for the previous location.
void UpgradeMenu::LocationSwitched() {
  UpdateFrequencyPrice();
  UpdateLobbyCapacityPrice();
  UpdateQueueCapacityPrice();
  UpdateButtonStates();
}

void UpgradeMenu::OpenPanel() {
  PanelPopup::Show(menuPanel.get());
  PlayMenuSound(openPanelSfx);
}

// Shared by the close button and the panel behind the menu. The event goes out after the panel was
// told to hide, so listeners run with the closing already under way.
void UpgradeMenu::ClosePanel() {
  PanelPopup::Hide(menuPanel.get());
  PlayMenuSound(buttonClickSfx);
  EventManager::TriggerEvent(EventKind::CLOSE_CASTLE_UPGRADES);
}

// Requires a GameManager, which RefreshState and UpdatePrice test for before calling. Unlike the
// park row's tracks, the cap is a maximum level from the settings and the price comes from a
// formula, not from a table row.
UpgradeMenu::TrackState UpgradeMenu::StateOf(Track track) {
  const GameManager& game = *GameManager::Instance;
  const LocationSettings& s = game.GetCurrentLocationSettings();
  const LocationData& location = game.CurrentLocation();
  switch (track) {
    case Track::Lobby:
      return {
          location.lobbyCapacityLevel, s.lobbyMaxLevel,
          MenuPrice(BalanceMath::CalculateLobbyCapacityLevelPrice(s, location.lobbyCapacityLevel),
                    s.multiplier)};
    case Track::Queue:
      return {location.queueCapacityLevel, s.queueMaxLevel,
              MenuPrice(BalanceMath::CalculateQueueCapacityPrice(s, location.queueCapacityLevel),
                        s.multiplier)};
    // Leaves the switch for the return below it, so the function has a result on every path.
    case Track::Frequency:
      break;
  }
  return {location.customerFrequencyLevel, s.customerFrequencyMaxLevel,
          MenuPrice(
              BalanceMath::CalculateCustomerFrequencyLevelPrice(s, location.customerFrequencyLevel),
              s.multiplier)};
}

// Any of the three pointers can be null when the scene leaves a field empty, so UpdatePrice tests
// the label and the button before it uses them.
UpgradeMenu::TrackParts UpgradeMenu::PartsOf(Track track) const {
  switch (track) {
    case Track::Lobby:
      return {uLobbyCapacityBtn.get(), uLobbyCapacityAdObj.get(), lobbyLevel.get()};
    case Track::Queue:
      return {uQueueCapacityBtn.get(), uQueueCapacityAdObj.get(), queueLevel.get()};
    case Track::Frequency:
      break;
  }
  return {uQueueFrequencyBtn.get(), uQueueFrequencyAdObj.get(), frequencyLevel.get()};
}

void UpgradeMenu::UpdateButtonStates() {
  RefreshState(Track::Lobby);
  RefreshState(Track::Frequency);
  RefreshState(Track::Queue);
  // Must follow the three refreshes, since it reads whether each button is interactable.
  CheckPlusButtonWigging();
}

void UpgradeMenu::RefreshState(Track track) {
  if (GameManager::Instance == nullptr) {
    return;
  }
  const TrackState state = StateOf(track);
  const TrackParts parts = PartsOf(track);
  UpgradeOffer::Apply(state.price, state.level, state.cap, parts.button, parts.badge);
}

// At level 3 of 10 the label reads "3/10" and the button shows a price; at level 10 they read
// "10/10" and "MAX".
void UpgradeMenu::UpdatePrice(Track track) {
  if (GameManager::Instance == nullptr) {
    return;
  }
  const TrackState state = StateOf(track);
  const TrackParts parts = PartsOf(track);
  if (parts.levelLabel != nullptr) {
    parts.levelLabel->SetText(std::to_string(state.level) + "/" + std::to_string(state.cap));
  }
  if (parts.button != nullptr) {
    if (auto* price = parts.button->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) {
      price->SetText(state.level < state.cap ? NiceCurrencyFormat::GetValue(state.price) : "MAX");
    }
  }
  SpawnLevelUpText(parts.button);
  CheckPlusButtonWigging();
  if (castleUpgradeNotification) {
    castleUpgradeNotification->SetActive(false);
  }
}

void UpgradeMenu::UpdateLobbyCapacityPrice() {
  UpdatePrice(Track::Lobby);
}
void UpgradeMenu::UpdateQueueCapacityPrice() {
  UpdatePrice(Track::Queue);
}
void UpgradeMenu::UpdateFrequencyPrice() {
  UpdatePrice(Track::Frequency);
}

// Only makes the request. The new level and price are drawn when UPGRADE_LOBBY_CAPACITY arrives,
// and the other two tracks work the same way with their own events.
void UpgradeMenu::UpgradeLobbyCapacity() {
  UpgradeOffer::Press(uLobbyCapacityAdObj.get(), &GameManager::UpgradeLobbyCapacity);
}
void UpgradeMenu::UpgradeQueueCapacity() {
  UpgradeOffer::Press(uQueueCapacityAdObj.get(), &GameManager::UpgradeQueueCapacity);
}
void UpgradeMenu::UpgradeQueueFrequency() {
  UpgradeOffer::Press(uQueueFrequencyAdObj.get(), &GameManager::UpgradeQueueFrequency);
}

void UpgradeMenu::SpawnLevelUpText(engine::ui::Button* button) {
  // Start also goes through UpdatePrice for each track, so without the quiet time three labels
  // would float up as soon as the scene opens.
  if (engine::Time::timeSinceLevelLoad <= kQuietSeconds || !levelUpTemplate || button == nullptr) {
    return;
  }
  engine::GameObject* label = engine::Instantiate(*levelUpTemplate, button->transform());
  label->SetActive(true);
  engine::Transform* t = label->transform();
  // Position and scale are local to the button, so the label starts at twice its size above it and
  // follows the button if the panel moves or scales.
  t->SetLocalPosition({0.0f, kLabelStartHeight, 0.0f});
  t->SetLocalScale(glm::vec3(2.0f));
  engine::tween::Sequence rise = engine::tween::NewSequence();
  // The label first shrinks to normal size in place and only then rises. The fade is joined to the
  // rise and takes equally long, so the label disappears just as it reaches its end height.
  rise.Append(engine::tween::DOScale(t, 1.0f, kLabelShrinkSeconds))
      .Append(engine::tween::DOLocalMoveY(t, kLabelEndHeight, kLabelRiseSeconds));
  if (auto* text = label->GetComponent<engine::ui::Text>()) {
    rise.Join(engine::ui::DOFade(text, 0.0f, kLabelRiseSeconds));
  }
  // Tied to the end of the sequence instead of a separate timer, so the durations can change
  // without cutting the animation short.
  rise.OnComplete([label] { engine::Destroy(label); });
}

void UpgradeMenu::CheckPlusButtonWigging() {
  // One interactable button is enough, and empty fields are skipped; with no buttons set the
  // answer is false.
  const bool anyOn = [&] {
    for (engine::ui::Button* b :
         {uLobbyCapacityBtn.get(), uQueueCapacityBtn.get(), uQueueFrequencyBtn.get()}) {
      if (b != nullptr && b->interactable()) {
        return true;
      }
    }
    return false;
  }();
  if (!anyOn) {
    if (castlePlusAnimator) {
      castlePlusAnimator->SetEnabled(false);
      // Disabling the animator can leave the plus sign at whatever size it had reached, so the
      // scale is put back to 1.
      castlePlusAnimator->transform()->SetLocalScale(glm::vec3(1.0f));
    }
    return;
  }
  // Below kWiggleSlidesLevel the check ends here, leaving the animator as it is and the
  // notification flag unspent for later.
  if (GameManager::Instance == nullptr ||
      GameManager::Instance->CurrentLocation().slidesLevel < kWiggleSlidesLevel) {
    return;
  }
  if (castlePlusAnimator) {
    // Enabled before the trigger is set, because an earlier check may have switched the animator
    // off.
    castlePlusAnimator->SetEnabled(true);
    castlePlusAnimator->SetTrigger("Start");
  }
  // A missing key reads as 0, so this branch runs until the flag is written and is skipped from
  // then on. The flag is written even when the scene has no notification object.
  if (engine::Prefs::GetInt(kNotificationShownKey, 0) == 0) {
    if (castleUpgradeNotification) {
      castleUpgradeNotification->SetActive(true);
    }
    engine::Prefs::SetInt(kNotificationShownKey, 1);
  }
}

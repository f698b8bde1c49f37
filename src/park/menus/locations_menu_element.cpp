/*
 * Keeps one location entry in step with the player's level, the current location and the upgrades
 * bought. OnEnable looks up the entry's settings, subscribes to the events that can change the
 * display and draws everything once. After that each event redraws just the parts it affects. A
 * press makes sure the location has progress and then switches to it; the LOCATION_SWITCHED event
 * updates the icon.
 */
#include "park/menus/locations_menu_element.h"

#include <string>

#include "engine/core/log.h"
#include "park/analytics/analytics_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/core/nice_currency_format.h"
#include "park/core/row_lookup.h"

namespace {

constexpr const char* kTag = "[LocationsMenuElement]";

// Searches by location number, not by position in the list.
bool HasProgress(const GameManager& game, int32_t number) {
  for (const LocationData& location : game.progress.locationProgressList) {
    if (location.locationNumber == number) {
      return true;
    }
  }
  return false;
}

void Send(const std::string& event) {
  if (AnalyticsManager::Instance != nullptr) {
    AnalyticsManager::Instance->SendEvent(event);
  }
}

}  // namespace

void LocationsMenuElement::OnEnable() {
  // The lookup is kept in lp and not repeated on later enabling; if the manager or the entry was
  // absent, the next enabling tries again.
  if (!lp && GameManager::Instance != nullptr) {
    for (const LocationParameters& entry : GameManager::Instance->GetGlobalSettings().locations) {
      if (entry.number == number) {
        lp = entry;
        unlocksAtLevel = entry.unlocksAtLevel;
        break;
      }
    }
    if (!lp) {
      engine::Log::Error(kTag, "location {} is not in the global settings", number);
    }
  }
  // The button goes before the icon here for the same reason as in Refresh.
  KeepWhileEnabled(EventManager::StartListening(EventKind::LEVEL_UP, [this] {
    UpdateButtonStatus();
    UpdateIconStatus();
  }));
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::LOCATION_SWITCHED, [this] { UpdateIconStatus(); }));
  // Income depends on the speed, ticket and slides levels, so an upgrade of each kind redraws the
  // text.
  for (EventKind upgrade :
       {EventKind::UPGRADE_SPEED, EventKind::UPGRADE_TICKET, EventKind::UPGRADE_SLIDES}) {
    KeepWhileEnabled(EventManager::StartListening(upgrade, [this] { UpdateInfoText(); }));
  }
  OnClick(button, [this] { ButtonPressed(); });
  Refresh();
}

void LocationsMenuElement::OnDisable() {
  RemoveClicks(button);
}

void LocationsMenuElement::Start() {
  Refresh();
}

// The order matters: UpdateButtonStatus enables the button of every unlocked location, and
// UpdateIconStatus then disables it again for the current one. Swapped, the current location could
// be pressed.
void LocationsMenuElement::Refresh() {
  UpdateButtonStatus();
  UpdateIconStatus();
  UpdateInfoText();
}

void LocationsMenuElement::UpdateButtonStatus() {
  // Reaching the level exactly is enough: with unlocksAtLevel 5, level 4 is locked and level 5 is
  // open.
  const bool locked = GameManager::CurrentPlayLv() < unlocksAtLevel;
  SetInteractable(!locked);
  if (engine::GameObject* lock = buttonlockedPanel.get()) {
    lock->SetActive(locked);
  }
  if (engine::ui::Text* level = levelTxt.get(); level != nullptr && locked) {
    level->SetText("Level " + std::to_string(unlocksAtLevel));
  }
}

void LocationsMenuElement::UpdateIconStatus() {
  // A locked entry returns before the button is touched; otherwise the last line would enable it,
  // as a locked location is not the current one.
  if (GameManager::CurrentPlayLv() < unlocksAtLevel) {
    locationUnknown.ApplyTo(locationIcon.get());
    return;
  }
  const bool current =
      GameManager::Instance != nullptr && GameManager::Instance->currentLocationNumber() == number;
  (current ? locationActive : locationInactive).ApplyTo(locationIcon.get());
  SetInteractable(!current);
}

void LocationsMenuElement::UpdateInfoText() {
  engine::ui::Text* info = infoTxt.get();
  // The text's parent object is what gets hidden, so whatever surrounds the figure disappears with
  // it.
  engine::GameObject* area = info != nullptr && info->gameObject()->parent() != nullptr
                                 ? info->gameObject()->parent()
                                 : nullptr;
  if (GameManager::CurrentPlayLv() < unlocksAtLevel) {
    if (area != nullptr) {
      area->SetActive(false);
    }
    return;
  }
  if (GameManager::Instance == nullptr) {
    return;
  }
  GameManager& game = *GameManager::Instance;
  // The income is worked out from progress levels, so progress is requested as soon as the entry
  // is drawn unlocked, even before the first press.
  if (!HasProgress(game, number)) {
    game.UnlockLocation(number);
  }
  if (area != nullptr) {
    area->SetActive(true);
  }
  const LocationSettings& settings = game.GetCertainLocationSettings(number);
  // The location number serves as the list position here, so progress for location n must sit at
  // index n. A negative number becomes a huge size_t and is caught by the range check.
  const auto position = static_cast<size_t>(settings.locationNumber);
  if (position >= game.progress.locationProgressList.size() || info == nullptr) {
    engine::Log::Error(kTag, "no progress at position {}", position);
    return;
  }
  // A negative income is raised to 0 before the cast to unsigned, which would otherwise show an
  // enormous sum.
  const int64_t income = IncomePerSecond(settings, game.progress.locationProgressList[position]);
  info->SetText(NiceCurrencyFormat::GetValue(static_cast<uint64_t>(std::max<int64_t>(income, 0))) +
                "/sec");
}

// With ticket income 10, riders 3, 2 and 2, multiplier 6 and a speed factor of 2.9, this gives 10
// × 7 × 6 / 2 = 210. Multiplying in 64 bits before dividing limits both overflow and rounding
// loss.
int64_t LocationsMenuElement::IncomePerSecond(const LocationSettings& settings,
                                              const LocationData& progress) {
  const auto* speed = FindLevelRow(settings.speedLevels, progress.slidingPeriodLevel);
  const auto* ticket = FindLevelRow(settings.ticketLevels, progress.ticketLevel);
  const auto* slides = FindLevelRow(settings.slidesLevels, progress.slidesLevel);
  if (speed == nullptr || ticket == nullptr || slides == nullptr) {
    engine::Log::Error(kTag, "location {} has no rows for its levels", settings.locationNumber);
    return 0;
  }
  int64_t customers = 0;
  for (int32_t count : slides->customersPerSlide) {
    customers += count;
  }
  // The cast drops the fraction: 2.9 counts as 2, and 0.8 becomes 0, which has to return before
  // the division.
  const auto period = static_cast<int64_t>(speed->speedFactor);
  if (period == 0) {
    return 0;
  }
  return int64_t{ticket->ticketIncome} * customers * settings.multiplier / period;
}

void LocationsMenuElement::ButtonPressed() {
  if (GameManager::Instance == nullptr) {
    return;
  }
  GameManager& game = *GameManager::Instance;
  // Progress is tested before UnlockLocation is called, so the analytics event can tell a first
  // visit from a return, and the switch comes last so that it follows the unlock.
  if (HasProgress(game, number)) {
    Send("switch_location " + std::to_string(number));
  } else {
    Send("unlock_location " + std::to_string(number));
    game.UnlockLocation(number);
  }
  game.SwitchLocation(number);
}

void LocationsMenuElement::SetInteractable(bool interactable) const {
  if (engine::ui::Button* target = button.get()) {
    target->SetInteractable(interactable);
  }
}

/*
 * Keeps the three upgrade buttons in step with the current location and turns presses into upgrade
 * requests or menu events. StateOf gathers level, cap and price for a track; RefreshState passes
 * them to UpgradeOffer for the button and its ad badge, while RefreshLabels writes the texts. A
 * press does not redraw anything itself: the labels and the bouncing text follow when the matching
 * upgrade event arrives. Coin changes refresh only the button states, and a location switch
 * refreshes both states and labels.
 */
#include "park/menus/upgrade_buttons.h"

#include <functional>
#include <string>
#include <tuple>

#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/core/nice_currency_format.h"
#include "park/menus/upgrade_offer.h"

namespace {

// The row of `rows` for `level` and the price of the level after it, × the location's
// multiplier (widened with its sign first, then unsigned as the purse is).
template <class Row>
uint64_t NextPrice(const std::vector<Row>& rows, int32_t level, int32_t multiplier) {
  // Rows are matched by their level field, not by position, so the table need not be sorted. The
  // multiplier is already 64 bits wide when it meets the price: 3 × 2,000,000,000 gives
  // 6,000,000,000 instead of overflowing 32 bits.
  for (const Row& row : rows) {
    if (row.level == level) {
      return static_cast<uint64_t>(static_cast<int64_t>(multiplier)) * row.nextLevelPrice;
    }
  }
  // A level without a row has price 0. The number alone does not mean a free upgrade, which is why
  // level and cap travel with it.
  return 0;
}

// The three tables may have different row types, but each gives the same tuple of level, row count
// and price, so StateOf can choose between them in one conditional expression.
template <class Row>
auto Tracked(const std::vector<Row>& rows, int32_t level, int32_t multiplier) {
  return std::tuple{level, static_cast<int32_t>(rows.size()), NextPrice(rows, level, multiplier)};
}

// Looks only at the first child itself, not below it, and gives null when the button has no
// children or that child has no text.
engine::ui::Text* LevelLabel(engine::ui::Button* button) {
  engine::Transform* t = button->transform();
  return t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>()
                             : nullptr;
}

// Needs at least two children; with only one there is no price label and the result is null.
engine::ui::Text* PriceLabel(engine::ui::Button* button) {
  engine::Transform* t = button->transform();
  return t->childCount() > 1
             ? t->GetChild(1)->gameObject()->GetComponentInChildren<engine::ui::Text>(true)
             : nullptr;
}

}  // namespace

void UpgradeButtons::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(upgradeSpeedBtn, upgradeTicketBtn, upgradeSlidesBtn, speedAdObject, ticketAdObject,
        sliderAdObject, castleBtn, upgradeCastleNotificationBtn, ornamentBtn, locationsBtn,
        slidePuzzleBtn, slidePuzzleLevel, levelUpTextTemplate);
}

// The list OnDisable clears. Entries can be null, and a button that gets a listener in OnEnable
// must also be listed here, or it would keep its handler and run it twice after the next enable.
std::vector<engine::ui::Button*> UpgradeButtons::Buttons() const {
  return {upgradeSpeedBtn.get(), upgradeTicketBtn.get(), upgradeSlidesBtn.get(),
          slidePuzzleBtn.get(),  castleBtn.get(),        upgradeCastleNotificationBtn.get(),
          ornamentBtn.get(),     locationsBtn.get()};
}

void UpgradeButtons::OnEnable() {
  const auto listen = [](engine::ui::Button* button, std::function<void()> handler) {
    if (button != nullptr) {
      button->onClick.AddListener(std::move(handler));
    }
  };
  listen(upgradeSpeedBtn.get(), [this] { UpgradeSpeed(); });
  listen(upgradeTicketBtn.get(), [this] { UpgradeTicket(); });
  listen(upgradeSlidesBtn.get(), [this] { UpgradeSlides(); });
  listen(castleBtn.get(), [this] { OpenCastleMenu(); });
  listen(upgradeCastleNotificationBtn.get(), [this] { OpenCastleMenu(); });
  listen(ornamentBtn.get(), [this] { OpenOrnamentMenu(); });
  listen(locationsBtn.get(), [this] { OpenLocationsMenu(); });
  // slidePuzzleBtn's handler comes with the word puzzle's entry.
  KeepWhileEnabled(EventManager::StartListening(EventKind::PLAYER_SOFT_CURRENCY_UPDATED,
                                                [this] { UpdateButtonStates(); }));
  KeepWhileEnabled(EventManager::StartListening(EventKind::UPGRADE_SPEED, [this] {
    UpdateSpeedPrice();
    ShowSpeedLevelUp();
  }));
  KeepWhileEnabled(EventManager::StartListening(EventKind::UPGRADE_TICKET, [this] {
    UpdateTicketPrice();
    ShowTicketLevelUp();
  }));
  KeepWhileEnabled(EventManager::StartListening(EventKind::UPGRADE_SLIDES, [this] {
    UpdateSlidesPrice();
    ShowSlidesLevelUp();
  }));
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::LOCATION_SWITCHED, [this] { LocationSwitched(); }));
}

void UpgradeButtons::OnDisable() {
  for (engine::ui::Button* button : Buttons()) {
    if (button != nullptr) {
      button->onClick.RemoveAllListeners();
    }
  }
}

void UpgradeButtons::Start() {
  LocationSwitched();
}

void UpgradeButtons::LocationSwitched() {
  UpdateButtonStates();
  UpdateSpeedPrice();
  UpdateTicketPrice();
  UpdateSlidesPrice();
}

// Reads through GameManager::Instance without a test, so callers must check it first, as
// RefreshState and RefreshLabels do. Nothing is cached: each call reads the current location
// again.
UpgradeButtons::TrackState UpgradeButtons::StateOf(Track track) {
  const GameManager& game = *GameManager::Instance;
  const LocationSettings& s = game.GetCurrentLocationSettings();
  const LocationData& location = game.CurrentLocation();
  const auto [level, cap, price] =
      track == Track::Speed    ? Tracked(s.speedLevels, location.slidingPeriodLevel, s.multiplier)
      : track == Track::Ticket ? Tracked(s.ticketLevels, location.ticketLevel, s.multiplier)
                               : Tracked(s.slidesLevels, location.slidesLevel, s.multiplier);
  return {level, cap, price};
}

void UpgradeButtons::UpdateButtonStates() {
  RefreshState(Track::Speed, upgradeSpeedBtn.get(), speedAdObject.get());
  RefreshState(Track::Ticket, upgradeTicketBtn.get(), ticketAdObject.get());
  RefreshState(Track::Slides, upgradeSlidesBtn.get(), sliderAdObject.get());
}

void UpgradeButtons::RefreshState(Track track, engine::ui::Button* button,
                                  engine::GameObject* badge) {
  if (GameManager::Instance == nullptr) {
    return;
  }
  const TrackState state = StateOf(track);
  UpgradeOffer::Apply(state.price, state.level, state.cap, button, badge);
}

void UpgradeButtons::RefreshLabels(Track track, engine::ui::Button* button) {
  if (GameManager::Instance == nullptr || button == nullptr) {
    return;
  }
  const TrackState state = StateOf(track);
  if (engine::ui::Text* level = LevelLabel(button)) {
    level->SetText("Level " + std::to_string(state.level));
  }
  if (engine::ui::Text* price = PriceLabel(button)) {
    // With ten rows the cap is 10: level 9 still shows a price, level 10 shows MAX. The test comes
    // before the price is formatted, so a missing last row does not show as 0.
    price->SetText(state.level >= state.cap ? "MAX" : NiceCurrencyFormat::GetValue(state.price));
  }
}

void UpgradeButtons::UpdateSpeedPrice() {
  RefreshLabels(Track::Speed, upgradeSpeedBtn.get());
}
void UpgradeButtons::UpdateTicketPrice() {
  RefreshLabels(Track::Ticket, upgradeTicketBtn.get());
}
void UpgradeButtons::UpdateSlidesPrice() {
  RefreshLabels(Track::Slides, upgradeSlidesBtn.get());
}

// Hands over the badge of this track together with the GameManager upgrade to run; the other two
// tracks differ only in this pair, which must belong to the same track.
void UpgradeButtons::UpgradeSpeed() {
  UpgradeOffer::Press(speedAdObject.get(), &GameManager::UpgradeSpeed);
}
void UpgradeButtons::UpgradeTicket() {
  UpgradeOffer::Press(ticketAdObject.get(), &GameManager::UpgradeTicket);
}
void UpgradeButtons::UpgradeSlides() {
  UpgradeOffer::Press(sliderAdObject.get(), &GameManager::UpgradeSlides);
}

void UpgradeButtons::ShowSpeedLevelUp() {
  if (upgradeSpeedBtn) {
    SpawnLevelUpText(upgradeSpeedBtn->gameObject());
  }
}
void UpgradeButtons::ShowTicketLevelUp() {
  if (upgradeTicketBtn) {
    SpawnLevelUpText(upgradeTicketBtn->gameObject());
  }
}
void UpgradeButtons::ShowSlidesLevelUp() {
  if (upgradeSlidesBtn) {
    SpawnLevelUpText(upgradeSlidesBtn->gameObject());
  }
}

void UpgradeButtons::SpawnLevelUpText(engine::GameObject* parent) {
  // The limit itself is still quiet: at exactly 1.0 s no label appears, just after it one does.
  if (engine::Time::timeSinceLevelLoad <= kQuietSeconds || !levelUpTextTemplate ||
      parent == nullptr) {
    return;
  }
  engine::GameObject* label = engine::Instantiate(*levelUpTextTemplate, parent->transform());
  // The template is kept inactive in the scene, so the copy has to be switched on to be seen.
  label->SetActive(true);
  engine::Transform* t = label->transform();
  // Taken once before the bounce, so each height counts from the starting point and not from the
  // step before. At a vertical scale of 0.5 the heights 80, 65, 75 and 65 become offsets of 40,
  // 32.5, 37.5 and 32.5.
  const float y0 = t->position().y;
  // The heights are the reference layout's units, so the bounce looks the same on every
  // screen: world space is the screen's pixels.
  const float unit = parent->transform()->lossyScale().y;
  engine::tween::Sequence bounce = engine::tween::NewSequence();
  for (float height : kBounceHeights) {
    bounce.Append(engine::tween::DOMoveY(t, y0 + height * unit, kBounceStepSeconds));
  }
  // Four steps of 0.2 s end at 0.8 s, and the fade fills the time up to 1.0 s, which is
  // kLabelLifeSeconds. Changing a step or the fade means checking that sum.
  if (auto* text = label->GetComponent<engine::ui::Text>()) {
    bounce.Append(engine::ui::DOFade(text, 0.0f, kFadeSeconds));
  }
  // Removal runs on its own timer, so a label without a text, whose bounce ends earlier, is
  // destroyed at the same moment.
  engine::tween::NewSequence()
      .AppendInterval(kLabelLifeSeconds)
      .AppendCallback([label] { engine::Destroy(label); })
      .SetTarget(label);
}

void UpgradeButtons::OpenCastleMenu() {
  EventManager::TriggerEvent(EventKind::OPEN_CASTLE_MENU);
}
void UpgradeButtons::OpenOrnamentMenu() {
  EventManager::TriggerEvent(EventKind::OPEN_ORNAMENT_MENU);
}
void UpgradeButtons::OpenLocationsMenu() {
  EventManager::TriggerEvent(EventKind::OPEN_LOCATIONS_MENU);
}

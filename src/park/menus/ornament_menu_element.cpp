/*
 * Draws one ornament's shop entry and starts its next upgrade. SetOrnament stores the ornament and
 * its location's settings, prepares pictures and pips, and hands over to UpdateButtonState, which
 * works out the price and picks between buyable, level-locked and MAX. A remembered snapshot of
 * what was last drawn lets repeated calls return early. ButtonPressed then takes the coin or the
 * ad route according to whether the ad badge is showing.
 */
#include "park/menus/ornament_menu_element.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "park/ads/advertisement_manager.h"
#include "park/core/game_manager.h"
#include "park/core/nice_currency_format.h"
#include "park/core/row_lookup.h"

namespace {

constexpr const char* kTag = "[OrnamentMenuElement]";

// Gives null for a missing owner or too few children, so callers need only one test.
engine::GameObject* ChildObject(engine::Component* owner, size_t index) {
  if (owner == nullptr || owner->transform()->childCount() <= index) {
    return nullptr;
  }
  return owner->transform()->GetChild(index)->gameObject();
}

}  // namespace

void OrnamentMenuElement::OnEnable() {
  OnClick(button, [this] { ButtonPressed(); });
}

void OrnamentMenuElement::OnDisable() {
  RemoveClicks(button);
}

void OrnamentMenuElement::SetOrnament(const Ornament& o, const LocationSettings& ls) {
  ornament = o;
  locationSettings = ls;
  // Forgets the last drawn state; without this, a new ornament with the same level, player level
  // and affordability would be taken as already shown.
  shownFor_.reset();
  if (engine::ui::Text* name = nameTXT.get()) {
    name->SetText(o.ornamentDisplayName);
  }
  ShowSprite(activeIMG, o.activeSprite);
  ShowSprite(inActiveIMG, o.inActiveSprite);
  engine::Transform* pips = levelParent.get();
  // The first row is the state before any purchase, so four rows need three pips. The empty check
  // stops the unsigned subtraction from wrapping.
  const size_t purchasable = o.levels.empty() ? 0 : o.levels.size() - 1;
  // Copies the first pip until there are enough, so the scene must supply at least one as a
  // pattern. Surplus pips are not removed.
  while (pips != nullptr && pips->childCount() > 0 && pips->childCount() < purchasable) {
    engine::Instantiate(*pips->GetChild(0)->gameObject(), pips);
  }
  UpdateButtonState();
}

void OrnamentMenuElement::UpdateButtonState() {
  if (GameManager::Instance == nullptr) {
    return;
  }
  const GameManager& game = *GameManager::Instance;
  const int32_t bought = game.GetOrnamentLevel(ornament.ornamentName);
  const auto* current = FindLevelRow(ornament.levels, bought);
  if (current == nullptr) {
    engine::Log::Error(kTag, "{} has no level {}", ornament.ornamentName, bought);
    return;
  }
  // Rows are expected to be numbered from 0 without gaps: four rows make 3 the last level, and
  // having bought 3 means MAX.
  const auto last = static_cast<int32_t>(ornament.levels.size()) - 1;
  const uint64_t price = current->nextLevelPrice *
                         static_cast<uint64_t>(static_cast<int64_t>(locationSettings.multiplier));
  // Stores whether the price can be met instead of the balance, so earning coins causes a redraw
  // only when that answer flips.
  const ShownFor now{bought, game.level(), price <= game.softCurrency()};
  if (shownFor_ == now) {
    return;
  }
  shownFor_ = now;
  ShowPips(bought);
  // Clears the overlay of an earlier locked state; LevelLocked puts it back below if it still
  // applies.
  if (engine::GameObject* lock = LockOverlay()) {
    lock->SetActive(false);
  }
  if (engine::ui::Text* description = descriptionTXT.get()) {
    description->SetText(current->description);
  }
  if (engine::GameObject* badge = adImage.get()) {
    // The ad is offered only when a further level exists and the coins fall short; LevelLocked may
    // still hide the badge afterwards.
    badge->SetActive(game.level() >= kAdBadgeFromLevel && bought < last && !now.affordable);
  }
  if (bought < last) {
    if (engine::ui::Text* label = PriceLabel()) {
      label->SetText(NiceCurrencyFormat::GetValue(price));
    }
    const auto* next = FindLevelRow(ornament.levels, bought + 1);
    if (next != nullptr && game.level() < next->unlocksAtLevel) {
      LevelLocked(next->unlocksAtLevel);
      // Returning here keeps the picture hidden by LevelLocked from being switched on again at the
      // end.
      return;
    }
    // Stays pressable even when the price is out of reach, because the press may then lead to the
    // rewarded ad.
    SetInteractable(true);
  } else {
    SetInteractable(false);
    if (engine::ui::Text* label = PriceLabel()) {
      label->SetText("MAX");
    }
  }
  if (engine::GameObject* picture = activeImage.get()) {
    picture->SetActive(true);
  }
}

// Undoes what UpdateButtonState has just set for the badge, so it has to be called after that
// step.
void OrnamentMenuElement::LevelLocked(int level2Unlock) {
  if (engine::GameObject* picture = activeImage.get()) {
    picture->SetActive(false);
  }
  engine::GameObject* lock = LockOverlay();
  if (lock != nullptr) {
    lock->SetActive(true);
    if (auto* text = lock->GetComponentInChildren<engine::ui::Text>(true)) {
      text->SetText("Level " + std::to_string(level2Unlock));
    }
  }
  SetInteractable(false);
  if (engine::GameObject* badge = adImage.get()) {
    badge->SetActive(false);
  }
}

void OrnamentMenuElement::ButtonPressed() {
  // The ad callback captures this copy and not the element, so it still upgrades the ornament that
  // was pressed if the entry is destroyed or shows another one by then.
  const std::string name = ornament.ornamentName;
  engine::GameObject* badge = adImage.get();
  // The visible badge decides the route. While it shows, the press never falls through to the coin
  // purchase, even when there is no ad manager.
  if (badge != nullptr && badge->activeInHierarchy()) {
    if (AdvertisementManager::Instance != nullptr) {
      AdvertisementManager::Instance->ShowRewardedAds(
          [name] {
            if (GameManager::Instance != nullptr) {
              GameManager::Instance->UpgradeOrnament(name, true);
            }
          },
          nullptr);
    }
    return;
  }
  if (GameManager::Instance != nullptr) {
    GameManager::Instance->UpgradeOrnament(name, false);
  }
}

// Each pip's first child is its filled mark: a bought level of 2 turns on the marks of pips 0 and
// 1 and turns off the rest.
void OrnamentMenuElement::ShowPips(int boughtLevel) const {
  engine::Transform* pips = levelParent.get();
  for (size_t i = 0; pips != nullptr && i < pips->childCount(); ++i) {
    engine::Transform* pip = pips->GetChild(i);
    if (pip->childCount() > 0) {
      pip->GetChild(0)->gameObject()->SetActive(static_cast<int>(i) < boughtLevel);
    }
  }
}

void OrnamentMenuElement::ShowSprite(const engine::Ref<engine::ui::Image>& image,
                                     const std::string& name) const {
  auto found = sprites.find(name);
  // An unknown name leaves the image with the picture it already had.
  if (found == sprites.end()) {
    engine::Log::Warning(kTag, "no picture named \"{}\"", name);
    return;
  }
  found->second.ApplyTo(image.get());
}

// The button's child order is fixed by these two lookups: child 0 carries the price text and child
// 1 is the lock overlay. Reordering them in the scene breaks both.
engine::ui::Text* OrnamentMenuElement::PriceLabel() const {
  engine::GameObject* price = ChildObject(button.get(), 0);
  return price != nullptr ? price->GetComponent<engine::ui::Text>() : nullptr;
}

engine::GameObject* OrnamentMenuElement::LockOverlay() const {
  return ChildObject(button.get(), 1);
}

void OrnamentMenuElement::SetInteractable(bool interactable) const {
  if (engine::ui::Button* target = button.get()) {
    target->SetInteractable(interactable);
  }
}

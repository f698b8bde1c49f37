#pragma once
// What an upgrade button offers, by one rule for the park screen's three tracks and the
// castle menu's three: a level the player can pay for is bought; past that, from player
// level 10 on, a level below the cap is offered free for a rewarded ad when one is ready;
// otherwise the button is off. The badge marks the ad offer.
//
//   UpgradeOffer offer = UpgradeOffer::Evaluate(price, coins, level, cap, playerLevel, ad);
//   button->SetInteractable(offer.interactable);
//   badge->SetActive(offer.badge);
//
// Pressing an offered button goes through Press: with the badge up, the level comes from a
// rewarded ad, free; without it, the purchase itself refuses what cannot be paid.
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

class GameManager;

struct UpgradeOffer {
  static constexpr int32_t kAdOfferPlayerLevel = 10;

  bool interactable = false;
  bool badge = false;

  // One of GameManager's purchases: UpgradeSpeed, UpgradeLobbyCapacity, ...
  using Upgrade = void (GameManager::*)(bool bIgnorePrice);

  static UpgradeOffer Evaluate(uint64_t price, uint64_t coins, int32_t level, int32_t cap,
                               int32_t playerLevel, bool adAvailable);
  // Evaluates the offer for the current purse, player level and ad, and shows it on the
  // button and its badge (either may be null).
  static void Apply(uint64_t price, int32_t level, int32_t cap, engine::ui::Button* button,
                    engine::GameObject* badge);
  // Runs the upgrade free after a rewarded ad when `badge` is up in the scene, else as a
  // purchase at once.
  static void Press(const engine::GameObject* badge, Upgrade upgrade);
};

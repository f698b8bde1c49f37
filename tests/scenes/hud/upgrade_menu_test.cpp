// The castle menu: prices by formula and "L/M" labels, its buttons' offers, opening and
// closing, and the two hints it runs on the park screen — the castle button's wiggling plus
// sign and the one-time notification.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/prefs.h"
#include "park/menus/panel_popup.h"
#include "scenes/hud/hud_fixture.h"

namespace {

// Checks the castle menu and the hints that lead to it by setting levels and coins and reading
// texts, button states and the plus sign's animator. Price and offer tests write the state and
// call Refresh, while the opening tests raise the menu's event and wait out its show time before
// tapping. The hints depend on the slides level and on something being affordable, and the
// notification also leaves a stored flag.
class UpgradeMenuTest : public HudFixture {
 protected:
  UpgradeMenu* menu() { return Hud<UpgradeMenu>(); }
  // Lobby priced as the worked example: initial 100, increment 5, multiplier 2.
  void PriceTheLobbyByTheExample() {
    // A reference, so the assignments change the settings the game itself prices location 0 with.
    LocationSettings& s = game->locationSettings[0];
    s.lobbyInitialPrice = 100;
    s.lobbyPriceIncrement = 5;
    s.multiplier = 2;
    s.lobbyMaxLevel = 20;
  }
  // Levels and coins are written directly in these tests, so the menu has to be told to read them
  // again.
  void Refresh() { menu()->LocationSwitched(); }
  bool Wiggling() { return menu()->castlePlusAnimator->enabled(); }
  bool NotificationShown() { return menu()->castleUpgradeNotification->activeSelf(); }
};

TEST_F(UpgradeMenuTest, ThePriceFollowsTheFormulaAndTheLabelShowsLevelOutOfMaximum) {
  PriceTheLobbyByTheExample();
  struct Case {
    int32_t level;
    const char* price;
    const char* label;
  };
  // Below level 10 the increment is multiplied by the level once: (100 + 5 × 9) × 2 = 290. From
  // level 10 on it is multiplied twice: (100 + 5 × 10 × 10) × 2 = 1200 and (100 + 5 × 12 × 12) × 2
  // = 1640. At the maximum the price gives way to MAX.
  for (const Case& c : {Case{9, "290", "9/20"}, Case{12, "1.64 K", "12/20"},
                        Case{10, "1.20 K", "10/20"}, Case{20, "MAX", "20/20"}}) {
    location().lobbyCapacityLevel = c.level;
    Refresh();
    EXPECT_EQ(TextOf("uLobbyCapacityBtn"), c.price) << c.level;
    EXPECT_EQ(TextOf("lobbyLevel"), c.label) << c.level;
  }
}

TEST_F(UpgradeMenuTest, ButtonsOfferWhatIsPaidAndFromLevelTenTheFreeLevelForAnAd) {
  LoadEverything();
  ASSERT_TRUE(ads->IsVideoAvailable());
  struct Case {
    const char* name;
    uint64_t coins;
    int32_t queueLevel;  // price 10 + 5 × L (× L from 10 on); cap 12
    int32_t playerLevel;
    bool interactable;
    bool badge;
  };
  // Queue level 2 costs 10 + 5 × 2 = 20, so 20 coins pay for it and 19 fall one short. At the cap
  // of 12 neither an ad nor a full purse brings an offer.
  const Case cases[] = {
      {"affordable", 20, 2, 0, true, false},
      {"short at level 9", 19, 2, 9, false, false},
      {"short at level 10", 19, 2, 10, true, true},
      {"affordable at level 10", 1000, 2, 10, true, false},
      {"at the maximum at level 10", 0, 12, 10, false, false},
      {"at the maximum and rich", 100000, 12, 30, false, false},
  };
  for (const Case& c : cases) {
    location().softCurrency = c.coins;
    location().queueCapacityLevel = c.queueLevel;
    GameManager::currentPlayLv = c.playerLevel;
    Refresh();
    EXPECT_EQ(menu()->uQueueCapacityBtn->interactable(), c.interactable) << c.name;
    EXPECT_EQ(menu()->uQueueCapacityAdObj->activeSelf(), c.badge) << c.name;
  }
}

TEST_F(UpgradeMenuTest, ItOpensOnTheEventAndClosesByEitherCloseButton) {
  struct Close {
    const char* button;
    glm::vec2 where;  // the backdrop is tapped beside the dialog
  };
  for (const Close c : {Close{"menuPanel/Dialog/closeBtn", {0.5f, 0.5f}},
                        Close{"menuPanel/backPanelBtn", {0.5f, 0.03f}}}) {
    const char* close = c.button;
    EventManager::TriggerEvent(EventKind::OPEN_CASTLE_MENU);
    // The tap waits until the show time has passed. The second round also proves that the menu
    // opens again after being closed.
    StepSeconds(PanelPopup::kShowSeconds);
    ASSERT_TRUE(PanelPopup::IsOpen(menu()->menuPanel.get())) << close;
    // Drops the opening event and those of the previous round, so exactly one close is counted per
    // tap.
    recorder->heard.clear();
    Tap(close, c.where);
    EXPECT_EQ(Heard(EventKind::CLOSE_CASTLE_UPGRADES), 1) << close;
    // The panel is switched off only when hiding ends, so the wait runs slightly past that time.
    StepSeconds(PanelPopup::kHideSeconds + 0.05);
    EXPECT_FALSE(menu()->menuPanel->activeSelf()) << close;
  }
}

TEST_F(UpgradeMenuTest, ABuyInTheMenuRaisesTheLevelAndTheLabel) {
  EventManager::TriggerEvent(EventKind::OPEN_CASTLE_MENU);
  StepSeconds(PanelPopup::kShowSeconds);
  Tap("uQueueFrequencyBtn");  // 30 + 3 × 1
  EXPECT_EQ(location().customerFrequencyLevel, 2);
  EXPECT_EQ(location().softCurrency, 1000u - 33u);
  EXPECT_EQ(TextOf("frequencyLevel"), "2/12");
  // The price now shown is for the next level: 30 + 3 × 2 = 36.
  EXPECT_EQ(TextOf("uQueueFrequencyBtn"), "36");
}

TEST_F(UpgradeMenuTest, ThePlusSignWigglesOnlyFromSlidesLevelSevenAndStopsWhenNothingIsOn) {
  struct Case {
    const char* name;
    int32_t slidesLevel;
    uint64_t coins;
    bool wiggling;
  };
  // Slides level and purse are varied separately: level 7 without coins and level 6 with coins
  // must both leave the sign still.
  const Case cases[] = {
      {"slides 6, affordable", 6, 1000, false},      {"slides 7, affordable", 7, 1000, true},
      {"slides 7, nothing affordable", 7, 0, false}, {"slides 6 again, affordable", 6, 1000, false},
      {"slides 12, affordable", 12, 1000, true},
  };
  for (const Case& c : cases) {
    location().slidesLevel = c.slidesLevel;
    location().softCurrency = c.coins;
    menu()->UpdateButtonStates();
    // A sign that has stopped must also be back at its normal size, not held at some point of the
    // swing.
    if (c.coins == 0) {
      EXPECT_EQ(menu()->castlePlusAnimator->transform()->localScale(), glm::vec3(1.0f)) << c.name;
    }
    EXPECT_EQ(Wiggling(), c.wiggling) << c.name;
    // Below level 7 the sign is left as it was: start each case from rest.
    menu()->castlePlusAnimator->SetEnabled(false);
  }
}

TEST_F(UpgradeMenuTest, TheNotificationShowsOnceAndNeverAgain) {
  location().slidesLevel = 7;
  ASSERT_FALSE(NotificationShown());
  game->AddSoftCurrency(1, 0);  // a currency change while an upgrade is affordable
  EXPECT_TRUE(NotificationShown());
  EXPECT_EQ(engine::Prefs::GetInt(UpgradeMenu::kNotificationShownKey), 1);
  Tap("upgradeCastleNotificationBtn");
  EXPECT_EQ(Heard(EventKind::OPEN_CASTLE_MENU), 1);
  // Hidden by hand, so that the next currency change would visibly bring it back if the stored
  // flag were ignored.
  menu()->castleUpgradeNotification->SetActive(false);
  game->AddSoftCurrency(1, 0);
  EXPECT_FALSE(NotificationShown()) << "shown once per installation";
}

TEST_F(UpgradeMenuTest, ANotificationFirstDueInAPriceUpdateIsStoredAndHiddenAtOnce) {
  location().slidesLevel = 7;
  game->UpgradeLobbyCapacity(false);  // the price update hides what its check showed
  EXPECT_FALSE(NotificationShown());
  // The flag is stored even though the notification is already hidden, so this brief showing uses
  // up the only one.
  EXPECT_EQ(engine::Prefs::GetInt(UpgradeMenu::kNotificationShownKey), 1);
}

}  // namespace

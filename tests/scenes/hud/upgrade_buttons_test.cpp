// The park screen's three upgrade buttons: what each offers by the purse, the player level,
// the track's cap and whether a rewarded ad is ready; what a press does; the floating label.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "scenes/hud/hud_fixture.h"

namespace {

// Checks the upgrade buttons by writing coins and levels straight into the game state, or by
// tapping, and comparing what the buttons then show. Table cases go through Show, which writes the
// state and refreshes, and then Expect, which reads the speed button back. Whether an ad is ready
// is settled before a table runs. The later tests follow purchases, a level granted by an ad, the
// short-lived label and a location switch.
struct StateCase {
  const char* name;
  uint64_t coins;
  int32_t speedLevel;  // the speed track costs 100 × level, and its cap is 4
  int32_t playerLevel;
  bool interactable;
  bool badge;
  const char* price;
};

class UpgradeButtonsTest : public HudFixture {
 protected:
  // Plain field writes tell the buttons nothing, so the call at the end makes them read the new
  // state. All three values are written each time because the cases of a table share one scene.
  void Show(const StateCase& c) {
    location().softCurrency = c.coins;
    location().slidingPeriodLevel = c.speedLevel;
    GameManager::currentPlayLv = c.playerLevel;
    Hud<UpgradeButtons>()->LocationSwitched();
  }
  void Expect(const StateCase& c) {
    UpgradeButtons* buttons = Hud<UpgradeButtons>();
    EXPECT_EQ(buttons->upgradeSpeedBtn->interactable(), c.interactable) << c.name;
    EXPECT_EQ(buttons->speedAdObject->activeSelf(), c.badge) << c.name;
    EXPECT_EQ(TextOf("upgradeSpeedBtn/Price"), c.price) << c.name;
    EXPECT_EQ(TextOf("upgradeSpeedBtn/Level"), "Level " + std::to_string(c.speedLevel)) << c.name;
  }
  // Price text of a button: its child "Price" holds the amount.
  std::string PriceOf(const char* button) { return TextOf(std::string(button) + "/Price"); }
};

TEST_F(UpgradeButtonsTest, WithoutAnAdReadyOnlyWhatCanBePaidIsOffered) {
  // Guards the premise: with an ad ready, the level 10 case below would be offered for free.
  ASSERT_FALSE(ads->IsVideoAvailable());
  // Speed level 2 costs 100 × 2 = 200, so 200 coins just pay for it and 199 do not.
  const StateCase cases[] = {
      {"exactly affordable", 200, 2, 0, true, false, "200"},
      {"one coin short", 199, 2, 0, false, false, "200"},
      {"short at level 10, no ad", 199, 2, 10, false, false, "200"},
      {"at the cap", 100000, 4, 12, false, false, "MAX"},
  };
  for (const StateCase& c : cases) {
    Show(c);
    Expect(c);
  }
}

TEST_F(UpgradeButtonsTest, WithAnAdReadyLevelTenAndAboveGetTheFreeLevelWhenShort) {
  LoadEverything();
  ASSERT_TRUE(ads->IsVideoAvailable());
  // The free level needs three things at once: too few coins, player level 10 or more, and a track
  // below its cap. The last row has the first two and is still refused, because the cap wins.
  const StateCase cases[] = {
      {"short at level 9", 199, 2, 9, false, false, "200"},
      {"short at level 10", 199, 2, 10, true, true, "200"},
      {"short at level 40", 0, 3, 40, true, true, "300"},
      {"affordable at level 10", 5000, 2, 10, true, false, "200"},
      {"at the cap at level 10", 0, 4, 10, false, false, "MAX"},
  };
  for (const StateCase& c : cases) {
    Show(c);
    Expect(c);
  }
}

TEST_F(UpgradeButtonsTest, APressBuysTheLevelAndTheLabelsPriceAndPurseFollow) {
  PassTheQuietSecond();
  ASSERT_EQ(location().softCurrency, 1000u);
  Tap("upgradeSpeedBtn");
  EXPECT_EQ(location().slidingPeriodLevel, 2);
  EXPECT_EQ(location().softCurrency, 900u);
  EXPECT_EQ(TextOf("upgradeSpeedBtn/Level"), "Level 2");
  EXPECT_EQ(PriceOf("upgradeSpeedBtn"), "200");
  Tap("upgradeTicketBtn");
  EXPECT_EQ(location().ticketLevel, 2);
  // The ticket level cost 900 - 850 = 50; the price read next is already that of the following
  // level.
  EXPECT_EQ(location().softCurrency, 850u);
  EXPECT_EQ(PriceOf("upgradeTicketBtn"), "150");
}

TEST_F(UpgradeButtonsTest, ABadgePressGrantsTheLevelFreeAfterTheAd) {
  LoadEverything();
  location().softCurrency = 10;
  GameManager::currentPlayLv = 10;
  // Needed because the purse and the player level were written directly; the badge must be up
  // before the tap for the press to lead to the ad.
  Hud<UpgradeButtons>()->UpdateButtonStates();
  ASSERT_TRUE(Hud<UpgradeButtons>()->sliderAdObject->activeSelf());
  Tap("upgradeSlidesBtn");
  EXPECT_EQ(location().slidesLevel, 1) << "nothing is granted at the press";
  ASSERT_NE(OnScreen(), nullptr) << "the rewarded ad is up";
  WatchToTheEnd();
  EXPECT_EQ(location().slidesLevel, 2);
  EXPECT_EQ(location().softCurrency, 10u);
  EXPECT_EQ(PriceOf("upgradeSlidesBtn"), "1000");
}

TEST_F(UpgradeButtonsTest, TheFloatingLabelBouncesUpOnlyAfterTheFirstSecondAndGoes) {
  // A label is an extra child of the button, so it is counted against the number of children
  // before one was spawned.
  const auto labels = [this] { return Node("upgradeSpeedBtn")->transform()->childCount(); };
  const size_t bare = labels();
  game->UpgradeSpeed(false);
  StepFrames(1);
  EXPECT_EQ(labels(), bare) << "start-up refreshes spawn no label";
  PassTheQuietSecond();
  game->UpgradeSpeed(false);
  StepFrames(1);
  ASSERT_EQ(labels(), bare + 1);
  // The newest child comes last, so its index equals the earlier count.
  engine::Transform* label = Node("upgradeSpeedBtn")->transform()->GetChild(bare);
  auto* button = engine::ui::RectTransform::Of(Node("upgradeSpeedBtn"));
  // Corners 0 and 2 are diagonally opposite, so the mean of their heights is the button's middle.
  const auto corners = button->GetWorldCorners();
  const float middle = (corners[0].y + corners[2].y) * 0.5f;  // where the label starts
  const float unit = button->lossyScale().y;  // half a pixel a unit on a 540-pixel screen
  ASSERT_FLOAT_EQ(unit, 0.5f);
  StepFrames(5);  // the first bounce step ends 0.2 s after the frame it began in
  // Bounce heights are in canvas units, so they are scaled to world units before being added to
  // the starting height.
  EXPECT_NEAR(label->position().y, middle + UpgradeButtons::kBounceHeights[0] * unit, 1.0f);
  StepFrames(6);
  EXPECT_NEAR(label->position().y, middle + UpgradeButtons::kBounceHeights[1] * unit, 1.0f);
  StepSeconds(0.9);
  EXPECT_EQ(labels(), bare) << "gone a second after it came";
}

TEST_F(UpgradeButtonsTest, ALocationSwitchShowsTheNewLocationsPrices) {
  GoToLocationOne();  // multiplier 3
  StepFrames(1);
  // Level 1 base prices times three: 100 gives 300, 50 gives 150 and 500 gives 1500, shown as 1.50
  // K.
  EXPECT_EQ(PriceOf("upgradeSpeedBtn"), "300");
  EXPECT_EQ(PriceOf("upgradeTicketBtn"), "150");
  EXPECT_EQ(PriceOf("upgradeSlidesBtn"), "1.50 K");
  EXPECT_EQ(TextOf("upgradeSpeedBtn/Level"), "Level 1");
}

}  // namespace

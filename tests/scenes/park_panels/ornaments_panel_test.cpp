// The ornaments panel and the park's ornaments: an entry's pips, price, lock and badge for
// each state of an ornament, purchases from the panel, and the objects bought while it is
// open appearing with their effects when it closes.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/core/instantiate.h"
#include "park/core/nice_currency_format.h"
#include "park/menus/ornaments_manager.h"
#include "park/menus/ornaments_menu.h"
#include "park/menus/panel_popup.h"
#include "scenes/park_panels/park_panels_fixture.h"

namespace {

// Six level entries (five purchases) at 100 each; buying level 3 needs player level 15.
Ornament SixLevelOrnament() {
  // The rows follow the levels already bought, 0 to 5, so six rows describe five purchases.
  Ornament ornament;
  ornament.ornamentDisplayName = "Test Stand";
  ornament.ornamentName = "Test";
  ornament.activeSprite = "ornaments/palm_active";
  ornament.inActiveSprite = "ornaments/palm_inactive";
  for (int32_t level = 0; level < 6; ++level) {
    OrnamentLevelParameters row;
    row.level = level;
    // A row holds the price of the step to the next level. The last row has no next level, so its
    // price is 0.
    row.nextLevelPrice = level < 5 ? 100u : 0u;
    // The needed player level sits on the row being bought, not on the row the player is at. With
    // two levels bought the entry looks ahead to row 3 and asks for 15.
    row.unlocksAtLevel = level == 3 ? 15 : 0;
    row.description = "Level " + std::to_string(level) + " text";
    ornament.levels.push_back(row);
  }
  return ornament;
}

// The bought level, player level and coins are put into the game. The fields after them are what
// the entry must then show.
struct EntryCase {
  const char* name;
  int32_t bought;
  int32_t playerLevel;
  uint64_t coins;
  int filledPips;
  const char* price;
  bool locked;
  bool badge;
  bool interactable;
  bool picture;
};

// With the location's multiplier 2 every next level costs 200.
const EntryCase kEntryCases[] = {
    {"NewAndAffordable", 0, 5, 1000, 0, "200", false, false, true, true},
    {"LockedAtTwelveNeedingFifteen", 2, 12, 0, 2, "200", true, false, false, false},
    {"UnaffordableBelowLevelTen", 0, 9, 0, 0, "200", false, false, true, true},
    {"UnaffordableFromLevelTenOffersTheAd", 0, 10, 0, 0, "200", false, true, true, true},
    {"AffordableFromLevelTen", 1, 10, 200, 1, "200", false, false, true, true},
    {"AtTheTopReadsMax", 5, 30, 0, 5, "MAX", false, false, false, true},
};

// Holds the helpers apart from the parameterised fixture below, because googletest does not allow
// TEST_F and TEST_P in one suite and the walk test needs TEST_F.
class OrnamentEntryWalkTest : public ParkPanelsTest {
 protected:
  void SetState(const EntryCase& c) {
    // Replaces the whole map, so nothing bought in an earlier state remains. The key must equal
    // the ornamentName in SixLevelOrnament, or the entry would read as unbought.
    game->CurrentLocation().ornamentLevels = std::map<std::string, int32_t>{{"Test", c.bought}};
    SetLevel(c.playerLevel);
    SetCoins(c.coins);
  }
  OrnamentMenuElement* MakeEntry() {
    auto* menu = Find<OrnamentsMenu>();
    // This is a copy, so the multiplier set on it leaves the location's own settings as they were.
    LocationSettings settings = game->GetCurrentLocationSettings();
    settings.multiplier = 2;
    // The entry comes from the menu's own template, so the checks cover the real layout while the
    // ornament and its numbers stay independent of the shipped content.
    auto* entry = engine::Instantiate(*menu->menuElementTemplate, menu->menuScroll.get());
    entry->SetOrnament(SixLevelOrnament(), settings);
    return entry;
  }
};

class OrnamentEntryTest : public OrnamentEntryWalkTest,
                          public ::testing::WithParamInterface<EntryCase> {};

// Finds the parts by their place in the hierarchy: child 0 of a pip is its filling, child 0 of the
// button is the price text and child 1 is the lock. Reordering those children in the template
// breaks these checks.
void ExpectEntryShows(OrnamentMenuElement* entry, const EntryCase& c) {
  // Names the row in a failure message, which the walk needs because it sends many rows through
  // one test.
  SCOPED_TRACE(c.name);
  // A failure here leaves this helper but not the calling test, so a walk still goes on to its
  // next state.
  ASSERT_EQ(entry->levelParent->childCount(), 5u) << "one pip per purchasable level";
  int filled = 0;
  for (size_t i = 0; i < entry->levelParent->childCount(); ++i) {
    const bool on = entry->levelParent->GetChild(i)->GetChild(0)->gameObject()->activeSelf();
    // Pips fill from the left without gaps: with 2 bought, pips 0 and 1 are on and 2 to 4 are off.
    EXPECT_EQ(on, static_cast<int>(i) < c.bought) << "pip " << i;
    filled += on ? 1 : 0;
  }
  EXPECT_EQ(filled, c.filledPips);
  engine::GameObject* lock = entry->button->transform()->GetChild(1)->gameObject();
  EXPECT_EQ(entry->button->transform()
                ->GetChild(0)
                ->gameObject()
                ->GetComponent<engine::ui::Text>()
                ->text(),
            c.price);
  EXPECT_EQ(lock->activeSelf(), c.locked);
  // The text is checked only while the lock shows. The literal 15 fits because row 3 is the one
  // row of the ornament with a level requirement.
  if (c.locked) {
    EXPECT_EQ(lock->GetComponentInChildren<engine::ui::Text>(true)->text(), "Level 15");
  }
  EXPECT_EQ(entry->adImage->activeSelf(), c.badge);
  EXPECT_EQ(entry->button->interactable(), c.interactable);
  EXPECT_EQ(entry->activeImage->activeSelf(), c.picture);
  EXPECT_EQ(entry->nameTXT->text(), "Test Stand");
  // The description belongs to the level already owned, so at the top it comes from row 5, which
  // has no purchase of its own.
  EXPECT_EQ(entry->descriptionTXT->text(), "Level " + std::to_string(c.bought) + " text");
}

TEST_P(OrnamentEntryTest, ShowsPipsPriceLockAndBadge) {
  const EntryCase& c = GetParam();
  SetState(c);
  ExpectEntryShows(MakeEntry(), c);
}

// An entry kept open while coins, levels and purchases change shows each state as a new
// entry would, whichever state it came from.
TEST_F(OrnamentEntryWalkTest, OneEntryFollowsEveryChangeOfState) {
  SetState(kEntryCases[0]);
  OrnamentMenuElement* entry = MakeEntry();
  std::vector<EntryCase> walk(std::begin(kEntryCases), std::end(kEntryCases));
  // Going through the table and back gives each neighbouring pair in both directions, so a lock,
  // badge or MAX left over from the previous state would be seen. The last row comes twice
  // running, which also checks that a repeated refresh changes nothing.
  walk.insert(walk.end(), std::rbegin(kEntryCases), std::rend(kEntryCases));
  for (const EntryCase& c : walk) {
    SetState(c);
    // The refresh is asked for after the purchases, level and coins are all in place, so the entry
    // is judged on the complete state.
    entry->UpdateButtonState();
    ExpectEntryShows(entry, c);
  }
}

INSTANTIATE_TEST_SUITE_P(States, OrnamentEntryTest, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Works with the menu's own entries and the shipped ornaments, where the tests above use an
// invented one.
class OrnamentsPanelTest : public ParkPanelsTest {
 protected:
  void SetUp() override {
    ParkPanelsTest::SetUp();
    menu = Find<OrnamentsMenu>();
    ASSERT_NE(menu, nullptr);
  }
  // Returns null when the current location has no such ornament. The tests use the result
  // directly, so they must name one that the location really has.
  OrnamentMenuElement* Entry(const std::string& ornamentName) {
    for (const auto& entry : menu->ornamentMenuElements) {
      if (entry && entry->ornament.ornamentName == ornamentName) {
        return entry.get();
      }
    }
    return nullptr;
  }
  const scenes::ParkWorld& world() { return *shownWorld(); }
  // Counts the active sparkles directly under the shown world. One that has been switched off but
  // still exists does not count, and neither does one placed deeper in the hierarchy.
  int Sparkles() {
    int count = 0;
    engine::Transform* root = shownWorld()->transform();
    for (size_t i = 0; i < root->childCount(); ++i) {
      engine::GameObject* child = root->GetChild(i)->gameObject();
      count += child->name == "OrnamentSparkle" && child->activeSelf() ? 1 : 0;
    }
    return count;
  }

  OrnamentsMenu* menu = nullptr;
};

TEST_F(OrnamentsPanelTest, OpensOnItsEventWithOneEntryPerOrnamentAndClosesFromEitherButton) {
  const auto& ornaments = game->GetCurrentLocationSettings().ornaments;
  ASSERT_EQ(menu->ornamentMenuElements.size(), ornaments.size());
  for (size_t i = 0; i < ornaments.size(); ++i) {
    EXPECT_EQ(menu->ornamentMenuElements[i]->nameTXT->text(), ornaments[i].ornamentDisplayName);
  }
  // Each button gets a full opening and closing, so the second round also proves that the panel
  // opens again after being closed.
  for (auto* close : {&menu->closeBtn, &menu->backPanelBtn}) {
    Raise(EventKind::OPEN_ORNAMENT_MENU);
    StepSeconds(0.5);
    EXPECT_TRUE(PanelPopup::IsOpen(menu->menuPanel.get()));
    Press(*close);
    // Closing has two stages: the panel stops counting as open on the press itself, while its
    // object stays active until the fade ends.
    EXPECT_FALSE(PanelPopup::IsOpen(menu->menuPanel.get())) << "untouchable at once";
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(menu->menuPanel)) << "gone once it has faded";
  }
}

TEST_F(OrnamentsPanelTest, APressBuysWhatThePlayerCanPayAndRefusesTheRest) {
  // Below player level 10 no ad is offered, so the press without coins is a plain refusal and not
  // a free level.
  SetLevel(5);
  SetCoins(0);
  Raise(EventKind::OPEN_ORNAMENT_MENU);
  Press(Entry("IceCream")->button);
  EXPECT_EQ(game->GetOrnamentLevel("IceCream"), 0);
  // Takes IceCream to be the location's first ornament. The price comes from row 0, the step from
  // nothing to level 1, times the location's multiplier.
  const uint64_t price = game->GetCurrentLocationSettings().ornaments[0].levels[0].nextLevelPrice *
                         static_cast<uint64_t>(game->GetCurrentLocationSettings().multiplier);
  // The 5 coins on top must be what remains, which shows that exactly the price was taken.
  SetCoins(price + 5);
  Press(Entry("IceCream")->button);
  EXPECT_EQ(game->GetOrnamentLevel("IceCream"), 1);
  EXPECT_EQ(game->softCurrency(), 5u);
  const auto* pips = Entry("IceCream")->levelParent.get();
  EXPECT_TRUE(pips->GetChild(0)->GetChild(0)->gameObject()->activeSelf()) << "refreshed at once";
}

TEST_F(OrnamentsPanelTest, TheBadgeGivesTheNextLevelFreeAfterARewardedAd) {
  // From level 10 an unaffordable ornament offers the ad, so level 12 with no coins brings up the
  // badge.
  SetLevel(12);
  SetCoins(0);
  StepSeconds(8.5);  // the ad services start and load a rewarded ad
  Raise(EventKind::OPEN_ORNAMENT_MENU);
  OrnamentMenuElement* entry = Entry("IceCream");
  // Without the badge the press below would be an ordinary purchase and would say nothing about
  // the ad.
  ASSERT_TRUE(entry->adImage->activeSelf());
  Press(entry->button);
  StepSeconds(1.0);
  EXPECT_EQ(game->GetOrnamentLevel("IceCream"), 1);
  EXPECT_EQ(game->softCurrency(), 0u) << "free";
}

TEST_F(OrnamentsPanelTest, ObjectsBoughtWhileOpenAppearWithEffectsWhenItCloses) {
  // Enough coins and a high enough level that neither can hold back the two purchases.
  SetLevel(30);
  SetCoins(10'000'000);
  const auto& stands = world().ornamentObjects.at("IceCream");
  Raise(EventKind::OPEN_ORNAMENT_MENU);
  Press(Entry("IceCream")->button);
  Press(Entry("IceCream")->button);
  // Gives the world time to react, so the stands staying hidden shows that they are held back and
  // not merely a frame late.
  StepFrames(2);
  EXPECT_FALSE(stands[0]->activeSelf()) << "waits for the panel to close";
  EXPECT_FALSE(stands[1]->activeSelf());
  EXPECT_EQ(Sparkles(), 0);

  Press(menu->closeBtn);
  // No frame is stepped after the press, so the stands must appear within the closing itself.
  EXPECT_TRUE(stands[0]->activeSelf());
  EXPECT_TRUE(stands[1]->activeSelf());
  EXPECT_FALSE(stands[2]->activeSelf());
  // Stand 0 was waiting after both purchases, so it sparkles twice.
  const int perStand0 = 1 + static_cast<int>(stands[0]->childCount());
  // A stand sparkles once for itself and once for each direct child. If stand 0 had 2 children and
  // stand 1 had 3, the total would be 2 * 3 + 4 = 10.
  const int perStand1 = 1 + static_cast<int>(stands[1]->childCount());
  EXPECT_EQ(Sparkles(), 2 * perStand0 + perStand1);
  StepSeconds(2.1);
  EXPECT_EQ(Sparkles(), 0);
  // The waiting list must be empty afterwards, or the next closing would play the effects for
  // these stands again.
  EXPECT_TRUE(Find<OrnamentsManager>()->unlockedObjects.empty());
}

TEST_F(OrnamentsPanelTest, ALocationShowsWhatWasBoughtThereAtOnceWhenFirstShown) {
  game->UnlockLocation(1);
  // Written straight into the progress before the switch, so the levels count as bought earlier
  // and no purchase puts objects on the waiting list.
  game->progress.locationProgressList[1].ornamentLevels =
      std::map<std::string, int32_t>{{"Palm", 2}};
  game->SwitchLocation(1);
  StepFrames(2);
  ASSERT_EQ(shownWorld()->locationNumber, 1);
  // Looked up after the switch, because world() follows whichever location is shown. Level 2 means
  // that objects 0 and 1 stand and object 2 does not.
  const auto& palms = world().ornamentObjects.at("Palm");
  EXPECT_TRUE(palms[0]->activeSelf());
  EXPECT_TRUE(palms[1]->activeSelf());
  EXPECT_FALSE(palms[2]->activeSelf());
  EXPECT_EQ(Sparkles(), 0) << "no effects for what was already there";
  EXPECT_EQ(menu->ornamentMenuElements.size(), game->GetCurrentLocationSettings().ornaments.size());
  EXPECT_EQ(menu->ornamentMenuElements[0]->locationSettings.locationNumber, 1)
      << "entries rebuilt for the new location";
}

}  // namespace

// The locations panel: each entry's income per second, its lock and icon for each player
// level and location, and switching there and back through the entries' buttons.
#include <gtest/gtest.h>

#include "park/core/nice_currency_format.h"
#include "park/menus/locations_manager.h"
#include "park/menus/locations_menu.h"
#include "park/menus/locations_menu_element.h"
#include "park/menus/panel_popup.h"
#include "scenes/park_panels/park_panels_fixture.h"

namespace {

// Checks the income formula alone on hand-built settings, then the locations panel as it works in
// the park. Open raises the menu's event and steps past the opening movement before anything is
// read, and entries are looked up by location number. The lock tests set the player level before
// opening, while the switching test goes through a level-up, the first unlock and a switch back
// and forth, reading the current location, the shown world and the messages sent.
struct IncomeCase {
  const char* name;
  int32_t ticketIncome;
  // Riders on each of up to three slides; the formula uses their sum.
  std::array<int32_t, 3> customers;
  int32_t multiplier;
  // Cut down to whole seconds before the division, so 3.99 counts as 3.
  float speedFactor;
  int64_t perSecond;
};

// The first row: 20 × (4 + 3) × 3 = 420 a ride, and 2.5 s counts as 2, giving 210. The second: 10
// × 3 = 30 over 3 s gives 10. A factor of 0.9 becomes 0 seconds, which must yield no income rather
// than a division by zero.
const IncomeCase kIncomeCases[] = {
    {"TheWorkedExample", 20, {4, 3, 0}, 3, 2.5f, 210},
    {"WholeSecondsOnly", 10, {1, 1, 1}, 1, 3.99f, 10},
    {"UnderASecondEarnsNothing", 500, {5, 5, 5}, 2, 0.9f, 0},
    {"OneSlide", 7, {3, 0, 0}, 1, 1.0f, 21},
    // 20,000,000 x 27 x 9 is past what 32 bits hold; the income stays right.
    {"LateGameDoesNotWrap", 20'000'000, {9, 9, 9}, 9, 1.0f, 4'860'000'000LL},
};

class IncomeTest : public ::testing::TestWithParam<IncomeCase> {};

TEST_P(IncomeTest, TicketTimesRidersTimesMultiplierOverWholeSeconds) {
  const IncomeCase& c = GetParam();
  LocationSettings settings;
  settings.multiplier = c.multiplier;
  // One entry per track is enough, as the progress built below stands at level 1 in all three.
  settings.speedLevels.resize(1);
  settings.speedLevels[0].level = 1;
  settings.speedLevels[0].speedFactor = c.speedFactor;
  settings.ticketLevels.resize(1);
  settings.ticketLevels[0].level = 1;
  settings.ticketLevels[0].ticketIncome = c.ticketIncome;
  settings.slidesLevels.resize(1);
  settings.slidesLevels[0].level = 1;
  settings.slidesLevels[0].customersPerSlide = c.customers;
  LocationData progress;
  progress.slidingPeriodLevel = 1;
  progress.ticketLevel = 1;
  progress.slidesLevel = 1;
  EXPECT_EQ(LocationsMenuElement::IncomePerSecond(settings, progress), c.perSecond);
}

INSTANTIATE_TEST_SUITE_P(Cases, IncomeTest, ::testing::ValuesIn(kIncomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LocationsPanelTest : public ParkPanelsTest {
 protected:
  void SetUp() override {
    // The base set-up must come first, since the menu is looked up in what it has prepared.
    ParkPanelsTest::SetUp();
    menu = Find<LocationsMenu>();
    ASSERT_NE(menu, nullptr);
  }
  void Open() {
    Raise(EventKind::OPEN_LOCATIONS_MENU);
    StepSeconds(0.4);
  }
  LocationsMenuElement* Entry(int32_t number) {
    // Passing true takes in inactive children as well, so entries are found even while the panel
    // is closed.
    for (auto* entry : menu->panel->GetComponentsInChildren<LocationsMenuElement>(true)) {
      if (entry->number == number) {
        return entry;
      }
    }
    return nullptr;
  }
  static bool InfoShown(const LocationsMenuElement& entry) {
    // The income text sits inside a holder object, and it is the holder that is switched on and
    // off.
    return entry.infoTxt->gameObject()->parent()->activeSelf();
  }

  LocationsMenu* menu = nullptr;
};

TEST_F(LocationsPanelTest, OneEntryPerConfiguredLocation) {
  EXPECT_EQ(menu->panel->GetComponentsInChildren<LocationsMenuElement>(true).size(),
            game->GetGlobalSettings().locations.size());
}

TEST_F(LocationsPanelTest, TheCurrentLocationIsActiveUnpressableAndShowsItsIncome) {
  Open();
  LocationsMenuElement* home = Entry(0);
  EXPECT_TRUE(home->locationActive.IsShownBy(home->locationIcon.get()));
  EXPECT_FALSE(home->button->interactable());
  EXPECT_FALSE(home->buttonlockedPanel->activeSelf());
  ASSERT_TRUE(InfoShown(*home));
  // The expected figure comes from the same function that IncomeTest holds to fixed numbers, so
  // what is tested here is which settings and progress the entry uses and how it words the result.
  const int64_t income = LocationsMenuElement::IncomePerSecond(
      game->GetCertainLocationSettings(0), game->progress.locationProgressList[0]);
  EXPECT_EQ(home->infoTxt->text(),
            NiceCurrencyFormat::GetValue(static_cast<uint64_t>(income)) + "/sec");
}

struct LockCase {
  const char* name;
  int32_t playerLevel;
  bool locked;
};

// The base fixture is already a gtest test class, so the parameter is added with
// WithParamInterface; TestWithParam would bring in a second test base.
class LocationLockTest : public LocationsPanelTest,
                         public ::testing::WithParamInterface<LockCase> {};

// Location 1 opens at player level 20.
TEST_P(LocationLockTest, LockIconAndIncomeFollowThePlayerLevel) {
  const LockCase& c = GetParam();
  SetLevel(c.playerLevel);
  Open();
  LocationsMenuElement* second = Entry(1);
  // Pins the unlock level that the cases are built around: 19 is the last locked level and 20 the
  // first open one.
  ASSERT_EQ(second->unlocksAtLevel, 20);
  EXPECT_EQ(second->buttonlockedPanel->activeSelf(), c.locked);
  EXPECT_EQ(second->button->interactable(), !c.locked);
  EXPECT_EQ(InfoShown(*second), !c.locked);
  // An open location that is not the current one shows the inactive icon; a locked one shows the
  // unknown icon.
  EXPECT_EQ((c.locked ? second->locationUnknown : second->locationInactive)
                .IsShownBy(second->locationIcon.get()),
            true);
  if (c.locked) {
    EXPECT_EQ(second->levelTxt->text(), "Level 20");
    EXPECT_EQ(game->progress.locationProgressList.size(), 1u) << "no progress while locked";
  } else {
    EXPECT_EQ(game->progress.locationProgressList.size(), 2u) << "made when its income shows";
    EXPECT_NE(second->infoTxt->text().find("/sec"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LocationLockTest,
                         ::testing::Values(LockCase{"OneBelow", 19, true},
                                           LockCase{"AtTheLevel", 20, false},
                                           LockCase{"Above", 31, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocationsPanelTest, ALevelUpOpensTheEntryAtOnceAndTheFirstPressUnlocksIt) {
  SetLevel(19);
  Open();
  LocationsMenuElement* second = Entry(1);
  SetLevel(20);
  // The panel has stayed open since level 19, so it is this event, not a new opening, that must
  // refresh the entry.
  Raise(EventKind::LEVEL_UP);
  EXPECT_FALSE(second->buttonlockedPanel->activeSelf());
  EXPECT_TRUE(second->button->interactable());
  EXPECT_TRUE(second->locationInactive.IsShownBy(second->locationIcon.get()));
  EXPECT_FALSE(InfoShown(*second)) << "the income waits for an upgrade or the next opening";

  // One press both unlocks the location and switches to it, and the current number has changed
  // before any frame is stepped.
  Press(second->button);
  EXPECT_EQ(game->currentLocationNumber(), 1);
  EXPECT_FALSE(PanelPopup::IsOpen(menu->panel.get())) << "closes after the switch";
  // The shown world is read only after two frames, unlike the location number above.
  StepFrames(2);
  EXPECT_EQ(shownWorld()->locationNumber, 1);

  Open();
  EXPECT_TRUE(Entry(1)->locationActive.IsShownBy(Entry(1)->locationIcon.get()));
  EXPECT_FALSE(Entry(1)->button->interactable());
  EXPECT_TRUE(Entry(0)->button->interactable());
  Press(Entry(0)->button);
  StepFrames(2);
  EXPECT_EQ(shownWorld()->locationNumber, 0);
  Open();
  Press(Entry(1)->button);
  // The first press sends only the unlock message although it also switches; the two later
  // presses, between locations already open, send switch messages.
  EXPECT_EQ(SentToA(), (std::vector<std::string>{"unlock_location 1", "switch_location 0",
                                                 "switch_location 1"}));
}

TEST_F(LocationsPanelTest, AnUpgradeRefreshesTheIncome) {
  Open();
  LocationsMenuElement* home = Entry(0);
  const std::string before = home->infoTxt->text();
  SetCoins(100'000'000);
  // Ten levels move the income far enough for its shortened text to differ from the one kept
  // before.
  for (int i = 0; i < 10; ++i) {
    game->UpgradeTicket(false);
  }
  // Worked out again from the progress after the upgrades; the panel is still open and must have
  // followed without being reopened.
  const int64_t income = LocationsMenuElement::IncomePerSecond(
      game->GetCertainLocationSettings(0), game->progress.locationProgressList[0]);
  EXPECT_EQ(home->infoTxt->text(),
            NiceCurrencyFormat::GetValue(static_cast<uint64_t>(income)) + "/sec");
  EXPECT_NE(home->infoTxt->text(), before);
}

TEST_F(LocationsPanelTest, TheManagerShowsOnlyTheCurrentLocationsRoot) {
  auto* manager = Find<LocationsManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->locations.size(), game->locationSettings.size());
  game->UnlockLocation(2);
  game->SwitchLocation(2);
  for (size_t i = 0; i < manager->locations.size(); ++i) {
    // True for index 2 alone, so a root left on fails the test just as a missing one does.
    EXPECT_EQ(manager->locations[i]->activeSelf(), i == 2) << "location " << i;
  }
}

TEST_F(LocationsPanelTest, BothCloseButtonsCloseIt) {
  for (auto* close : {&menu->closeBtn, &menu->backgroundCloseBtn}) {
    // Opened anew in each round, so the second button is also tried on an open panel.
    Open();
    EXPECT_TRUE(PanelPopup::IsOpen(menu->panel.get()));
    Press(*close);
    // Closing takes time, so the panel is checked for being hidden only after the wait.
    StepSeconds(0.4);
    EXPECT_FALSE(Shown(menu->panel));
  }
}

}  // namespace

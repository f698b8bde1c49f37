// The bot's judgement, as pure functions and on hand-made screens: the upgrade with the best
// income per coin, prices read back from the short currency format, what a level of each
// track is worth, the words a wheel spells, and that on a screen of disabled buttons it
// presses none of them.
#include <gtest/gtest.h>

#include "app/autoplay/income_table.h"
#include "app/autoplay/park_player.h"
#include "app/autoplay/short_currency.h"
#include "app/autoplay/upgrade_choice.h"
#include "app/autoplay/word_finder.h"
#include "scenes/game_content.h"

namespace {

using namespace app::autoplay;

struct ChoiceCase {
  const char* name;
  std::vector<UpgradeOption> options;
  const char* expected;  // "" for none
};

// The measure is gain divided by price. In the first case 0.03 / 300 = 0.0001 beats 0.1 / 1200 =
// 0.000083; in the second 0.01 / 300 = 0.000033 loses to it. A free level has no such ratio and
// wins with any gain above zero, even against 5.0 / 10 = 0.5, but a level that gains nothing is
// not taken even for free. The tie is 1 / 100 against 2 / 200.
TEST(BestIncomePerCoinTest, PicksTheMostIncomeForEachCoin) {
  const ChoiceCase cases[] = {
      {"cheap small beats dear large", {{"speed", 300, 0.03}, {"slides", 1200, 0.1}}, "speed"},
      {"dear large beats cheap tiny", {{"speed", 300, 0.01}, {"slides", 1200, 0.1}}, "slides"},
      {"a free level beats any price", {{"ticket", 10, 5.0}, {"speed", 0, 0.001}}, "speed"},
      {"nothing gained, nothing bought", {{"ticket", 250, 0.0}, {"speed", 0, 0.0}}, ""},
      {"ties go to the first", {{"ticket", 100, 1.0}, {"speed", 200, 2.0}}, "ticket"},
      {"no options", {}, ""},
  };
  for (const ChoiceCase& c : cases) {
    // Null means that nothing is worth buying, which the next line turns into the empty name used
    // in the table.
    const UpgradeOption* best = BestIncomePerCoin(c.options);
    EXPECT_EQ(best ? best->node : std::string(), c.expected) << c.name;
  }
}

// Each suffix is a thousand times the one before: K is 1e3, M 1e6, B 1e9, T 1e12, then aa 1e15 and
// ab 1e18. The whole text has to be a price, so an unknown suffix or a trailing "/sec" gives no
// value instead of the number in front of it.
TEST(ParseShortCurrencyTest, ReadsThePricesThePlayerSees) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"950", 950.0},           {"1,250", 1250.0},  {"1.01 K", 1010.0},
      {"12.5 M", 12.5e6},       {"3 B", 3e9},       {"2 T", 2e12},
      {"1 aa", 1e15},           {"1 ab", 1e18},     {" 7 ", 7.0},
      {"MAX", std::nullopt},    {"", std::nullopt}, {"4 Q", std::nullopt},
      {"12/sec", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ParseShortCurrency(text), expected) << text;
  }
}

// Income is ticket price times customers times multiplier, divided by the speed factor: 5 * 1 * 2
// / 4 = 2.5. The next speed level halves the factor and the next slides level doubles the
// customers, so each brings 5 and gains 2.5. Tickets stay at 5 for two more levels and then reach
// 8, an income of 4; that gain of 1.5 is spread over the three levels it takes, 0.5 each.
TEST(IncomeTableTest, ALevelIsWorthWhatItAddsToTheIncome) {
  IncomeTable table;
  table.speedFactor = {4.0, 2.0};
  table.ticketIncome = {5, 5, 5, 8};
  table.customersPerWave = {1, 2};
  table.multiplier = 2.0;
  const TrackLevels start;
  EXPECT_DOUBLE_EQ(table.Income(start), 5 * 1 * 2 / 4.0);
  EXPECT_DOUBLE_EQ(table.Gain(start, Track::Speed), 2.5);
  EXPECT_DOUBLE_EQ(table.Gain(start, Track::Slides), 2.5);
  EXPECT_DOUBLE_EQ(table.Gain(start, Track::Ticket), 1.5 / 3)
      << "two levels that add nothing share the third's gain";
  EXPECT_DOUBLE_EQ(table.Gain({2, 1, 2}, Track::Speed), 0.0) << "past the table's end";
}

// Only signs and order are checked, not amounts, so the shipped figures can be retuned as long as
// the first slides level stays worth more than the first speed level. An index without tuning
// gives an empty optional.
TEST(IncomeTableTest, ReadsTheShippedTuning) {
  const std::optional<IncomeTable> table = IncomeTable::Load(scenes::ContentFolder(), 0);
  ASSERT_TRUE(table);
  EXPECT_GT(table->Income({}), 0.0);
  EXPECT_GT(table->Gain({}, Track::Slides), table->Gain({}, Track::Speed));
  EXPECT_FALSE(IncomeTable::Load(scenes::ContentFolder(), 99));
}

TEST(WordFinderTest, SpellsEachWheelLetterOnce) {
  const WordFinder words({"TEA", "TEAK", "TAKE", "TEE", "AT", "KEAT", "STEAK"});
  // Words of equal length come in alphabetical order, not in the list's: TEAK was given before
  // TAKE.
  EXPECT_EQ(words.WordsFrom("EKTA"), (std::vector<std::string>{"KEAT", "TAKE", "TEAK", "TEA"}))
      << "longest first; TEE needs two E, AT is too short, STEAK has an S";
  // The path holds positions on the wheel: in EKTA, E is 0, K 1, T 2 and A 3, so TAKE is 2, 3, 1,
  // 0. A repeated letter takes the next unused place, as the two E of EEKT do below, and a word
  // that runs out of letters gives an empty path, not a partial one.
  EXPECT_EQ(WheelPath("EKTA", "TAKE"), (std::vector<int>{2, 3, 1, 0}));
  EXPECT_EQ(WheelPath("EEKT", "TEE"), (std::vector<int>{3, 0, 1}));
  EXPECT_TRUE(WheelPath("EKTA", "TEE").empty());
}

TEST(WordFinderTest, TheGamesListsHoldTheFirstLevelsWords) {
  const WordFinder words = WordFinder::Load(scenes::ContentFolder());
  const std::vector<std::string> found = words.WordsFrom("EKTA");
  for (const char* word : {"TAKE", "TEA", "TEAK"}) {
    // Each word is looked up on its own, because the full lists may spell more from these letters
    // than the three named here.
    EXPECT_NE(std::find(found.begin(), found.end(), word), found.end()) << word;
  }
}

// A park screen with every button the bot knows, all of them shown.
struct ScreenBuilder {
  UiSnapshot screen;
  // Leave interactable empty for a label and text empty for a node that shows none; an empty
  // interactable is not the same as false, which means a disabled button.
  void Add(const std::string& path, std::optional<bool> interactable,
           std::optional<std::string> text = std::nullopt) {
    UiNode node;
    node.path = path;
    // The name is the part after the last slash, so ".../Price/Amount" gives "Amount". Without a
    // slash rfind returns npos, and npos + 1 wraps to 0, which keeps the whole path.
    node.name = path.substr(path.rfind('/') + 1);
    node.interactable = interactable;
    node.text = std::move(text);
    screen.nodes.push_back(std::move(node));
  }
};

// The coins read 1500 and each upgrade costs 400, so money never holds the bot back; only the flag
// decides whether a button can be pressed.
UiSnapshot ParkScreen(bool enabled) {
  ScreenBuilder b;
  b.screen.window = {540, 960};
  b.Add("/HUD Canvas/TopBar/Coins/coinsTxt", std::nullopt, "1.50 K");
  b.Add("/HUD Canvas/TopBar/Level/levelTxt", std::nullopt, "Level 12");
  for (const char* track : {"upgradeSpeedBtn", "upgradeTicketBtn", "upgradeSlidesBtn"}) {
    const std::string button = std::string("/HUD Canvas/UpgradeButtons/Upgrades/") + track;
    b.Add(button, enabled);
    b.Add(button + "/Level", std::nullopt, "Level 3");
    b.Add(button + "/Price/Amount", std::nullopt, "400");
  }
  // The panels are all open at once, which play would hardly show, so that one screen tests every
  // button and also which of them the bot answers first.
  for (const char* button :
       {"/HUD Canvas/UpgradeButtons/LeftColumn/castleBtn",
        "/HUD Canvas/UpgradeButtons/LeftColumn/ornamentBtn",
        "/HUD Canvas/UpgradeButtons/LeftColumn/locationsBtn",
        "/HUD Canvas/UpgradeButtons/RightColumn/slidePuzzleBtn",
        "/HUD Canvas/UpgradeButtons/RightColumn/boostBtn",
        "/HUD Canvas/BoostButtons/doubleProfit10MinsBtn", "/HUD Canvas/Drone/DroneLayer/droneBtn",
        "/HUD Canvas/RoundBooster/parent/Slide/Pulse/offerBtn",
        "/HUD Canvas/LevelUp/lvlUpPanel/Dialog/x3CollectBtn",
        "/HUD Canvas/LevelUp/lvlUpPanel/Dialog/collectBtn",
        "/HUD Canvas/NewSlide/lvlUpPanel/Dialog/_closeBtn",
        "/HUD Canvas/DroneReward/droneReward10xPanel/Dialog/get10xRewardBtn",
        "/Ads Canvas/Consent/Dialog/Buttons/Accept",
        "/ParkPanelsCanvas/ratePanel/Dialog/laterBtn"}) {
    b.Add(button, enabled);
  }
  return b.screen;
}

std::vector<std::optional<IncomeTable>> ShippedTables() {
  return {IncomeTable::Load(scenes::ContentFolder(), 0)};
}

TEST(ParkPlayerTest, NeverPressesADisabledButton) {
  ParkPlayer player(ShippedTables());
  AutoplayFigures figures;
  const UiSnapshot screen = ParkScreen(false);
  // The screen never changes while 900 seconds pass in half-second steps, 1800 decisions, so that
  // actions which only come due after minutes of play are tried too. The action's nodes point into
  // the screen, which therefore has to outlive it.
  for (double time = 0.0; time < 900.0; time += 0.5) {
    const std::optional<BotAction> action = player.Decide(screen, time, figures);
    if (action) {
      for (const UiNode* node : action->nodes) {
        ASSERT_NE(node, nullptr) << "at " << time;
        EXPECT_TRUE(Pressable(node)) << node->path << " at " << time;
      }
    }
  }
  // The level is read from the label, so the figures fill in even when nothing can be pressed.
  EXPECT_EQ(figures.playerLevel, 12);
  EXPECT_TRUE(figures.upgrades.empty());
}

TEST(ParkPlayerTest, AnswersWhatStandsInFrontFirst) {
  ParkPlayer player(ShippedTables());
  AutoplayFigures figures;
  UiSnapshot screen = ParkScreen(true);
  std::optional<BotAction> action = player.Decide(screen, 10.0, figures);
  ASSERT_TRUE(action);
  EXPECT_EQ(action->nodes.front()->name, "Accept") << "the consent form before anything";
  // Level 12 is the first one the bot sees, so the marks 5 and 10 are both dated to this moment,
  // and 20 stays open.
  EXPECT_EQ(figures.levelReachedAt.at(5), 10.0);
  EXPECT_EQ(figures.levelReachedAt.at(10), 10.0);
  EXPECT_FALSE(figures.levelReachedAt.contains(20));
}

TEST(ParkPlayerTest, BuysTheBestAffordableUpgrade) {
  ParkPlayer player(ShippedTables());
  AutoplayFigures figures;
  ScreenBuilder b;
  // 1500 coins pay for any of the three, so the choice rests on income per coin and not on what is
  // affordable. No panel or other button is on this screen to come first.
  b.Add("/HUD Canvas/TopBar/Coins/coinsTxt", std::nullopt, "1.50 K");
  const char* tracks[] = {"upgradeSpeedBtn", "upgradeTicketBtn", "upgradeSlidesBtn"};
  const char* prices[] = {"370", "310", "910"};
  for (int i = 0; i < 3; ++i) {
    const std::string button = std::string("/HUD Canvas/UpgradeButtons/Upgrades/") + tracks[i];
    b.Add(button, true);
    b.Add(button + "/Level", std::nullopt, "Level 2");
    b.Add(button + "/Price/Amount", std::nullopt, prices[i]);
  }
  const std::optional<BotAction> action = player.Decide(b.screen, 1.0, figures);
  ASSERT_TRUE(action);
  // At level 2 the third rider adds half the income for 910 coins; a ticket level (6 coins a
  // ride until level 4) and a speed level (2 %) add less for each coin.
  EXPECT_EQ(action->nodes.front()->name, "upgradeSlidesBtn");
  // The purchase is counted by Decide itself, under the track's short name and not the button's.
  EXPECT_EQ(figures.upgrades.at("slides"), 1);
}

}  // namespace

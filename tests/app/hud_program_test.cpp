// The park screen's HUD played through the program as a player meets it, driven by scripts
// and read back from UI dumps: a speed upgrade bought, the castle menu opened and closed,
// a level-up collected, a new slide's panel, and the offline income after time away.
#include <chrono>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "engine/core/date_time.h"
#include "park/core/data_serializer.h"
#include "support/game_program.h"

namespace {

using testing_support::DumpNode;
using testing_support::DumpText;

// Consent answered ahead; ads that fill after a second and never fail to display.
constexpr const char* kPlayer =
    "SPLASHFALL_ADS_CONSENT=granted SPLASHFALL_ADS_FILL=1 SPLASHFALL_ADS_LATENCY=1 "
    "SPLASHFALL_ADS_DISPLAY_FAILURE_RATE=0";

// These paths leave out the canvas name at the front, unlike the full path used for a tap further
// down.
constexpr const char* kSpeedLevel = "/upgradeSpeedBtn/Level";
constexpr const char* kSpeedPrice = "/upgradeSpeedBtn/Price/Amount";
constexpr const char* kCoins = "/TopBar/Coins/coinsTxt";

class HudProgramTest : public testing_support::GameProgramTest {
 protected:
  // Plays `steps` (one "at T ..." a line) in a fresh park and ends the run after them.
  Outcome Play(const std::string& name, const std::string& steps) {
    return Run(kPlayer, "--script " + Script(name, steps));
  }
  // A player of level 4 one purchase short of level 5 (48 experience needed).
  void OneUpgradeShortOfLevelFive() {
    // The preferences must be in place before the program starts. With 47.5 of the 48 experience
    // needed, a purchase worth at least 0.5 is enough to reach level 5.
    const auto written =
        engine::WriteFileAtomically(data / "prefs.json", R"({"version": 1, "entries": {
        "USER_LEVEL_KEY": {"type": "int", "value": 4},
        "USER_EXP_KEY": {"type": "float", "value": 47.5}}})");
    ASSERT_TRUE(written.ok);
  }
  // A park saved `away` ago.
  void SavedAgo(std::chrono::seconds away) {
    // Starts from the default record, so the time of the last save is the one thing that sets this
    // park apart from a new one. The date keeps the kind of the current time, so that both are
    // read on the same clock.
    PlayerData record = PlayerData::GetDefaultPlayerData();
    const engine::DateTime now = engine::DateTime::Now();
    record.lastDate = engine::DateTime::FromUnixSeconds(
        now.ToUnixSeconds() - static_cast<double>(away.count()), now.kind);
    DataSerializer store(data.path(), [] {});
    ASSERT_TRUE(store.Save(record, "data"));
  }
};

// "1000", "1.50 K": the short currency format back to a number (to a hundredth of a K).
double Amount(const std::string& text) {
  // std::stod stops at the first character that is not part of the number, so "1.50 K" gives 1.5,
  // which the suffix turns into 1500. Two decimals of a K are steps of 10, which is why sums of
  // such amounts are compared with a tolerance of 10. No other suffix is scaled.
  const double value = std::stod(text);
  return text.ends_with(" K") ? value * 1000.0 : value;
}

// Dumps the screen before and after a single tap and compares the two, so the test does not depend
// on what the first upgrade costs.
TEST_F(HudProgramTest, ASpeedUpgradeTappedChangesItsLevelItsPriceAndThePurse) {
  Outcome run =
      Play("buy", DumpAt(1.0, "before") + "at 1.5 tap upgradeSpeedBtn\n" + DumpAt(2.5, "after"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json before = ReadDump("before");
  const nlohmann::json after = ReadDump("after");
  EXPECT_EQ(DumpText(before, kSpeedLevel), "Level 1");
  EXPECT_EQ(DumpText(after, kSpeedLevel), "Level 2");
  const double price = Amount(DumpText(before, kSpeedPrice));
  EXPECT_GT(Amount(DumpText(after, kSpeedPrice)), price);
  // An exact comparison: between the two dumps nothing but the price may enter or leave the purse,
  // and the amounts must be small enough to be shown without rounding.
  EXPECT_EQ(Amount(DumpText(after, kCoins)), Amount(DumpText(before, kCoins)) - price);
}

// The cross is tapped by its full path, in quotes because the canvas name contains a space.
TEST_F(HudProgramTest, TheCastleMenuOpensFromItsButtonAndClosesWithItsCross) {
  Outcome run =
      Play("castle", "at 1.0 tap castleBtn\n" + DumpAt(1.5, "open") +
                         "at 2.0 tap \"/HUD Canvas/CastleMenu/menuPanel/Dialog/closeBtn\"\n" +
                         DumpAt(2.5, "closed"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json open = ReadDump("open");
  EXPECT_EQ(DumpText(open, "/menuPanel/Dialog/Title"), "Castle upgrades");
  EXPECT_EQ(DumpText(open, "/Rows/Lobby/lobbyLevel"), "1/30");
  const nlohmann::json* buy = DumpNode(open, "/Rows/Queue/uQueueCapacityBtn");
  ASSERT_NE(buy, nullptr);
  // The default of false makes a node without this field fail the check instead of passing it.
  EXPECT_TRUE(buy->value("interactable", false));
  // A closed panel is expected to be missing from the dump altogether, not merely marked as
  // hidden.
  EXPECT_EQ(DumpNode(ReadDump("closed"), "/menuPanel"), nullptr);
}

// Each tap depends on the one before: the purchase raises the level, which brings up lvlUpBtn,
// which opens the panel holding collectBtn. A dump follows half a second after each tap, so a
// broken step can be told from the first dump that looks wrong.
TEST_F(HudProgramTest, ALevelUpFromAPurchaseIsCollectedFromTheTopBar) {
  OneUpgradeShortOfLevelFive();
  Outcome run = Play("levelup", "at 1.0 tap upgradeTicketBtn\n" + DumpAt(1.5, "levelled") +
                                    "at 2.0 tap lvlUpBtn\n" + DumpAt(2.5, "panel") +
                                    "at 3.0 tap collectBtn\n" + DumpAt(3.5, "collected"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json levelled = ReadDump("levelled");
  EXPECT_EQ(DumpText(levelled, "/TopBar/Level/levelTxt"), "Level 5");
  // Without this button the next tap in the script had nothing to hit, so the later dumps are not
  // worth checking.
  ASSERT_NE(DumpNode(levelled, "/TopBar/lvlUpBtn"), nullptr);
  const nlohmann::json panel = ReadDump("panel");
  EXPECT_EQ(DumpText(panel, "/lvlUpPanel/Dialog/lvlTxt"), "Level 5");
  const double reward = Amount(DumpText(panel, "/Reward/lvlUprewardTxt"));
  EXPECT_GE(reward, 2000.0);
  // The button leaves the top bar as soon as the panel is open, before the reward is collected.
  EXPECT_EQ(DumpNode(panel, "/TopBar/lvlUpBtn"), nullptr);
  const nlohmann::json collected = ReadDump("collected");
  EXPECT_EQ(DumpNode(collected, "/LevelUp/lvlUpPanel"), nullptr);
  // The purse is compared with the panel's dump and not the first one, so that the price of the
  // ticket upgrade stays out of the sum. The tolerance covers the rounding of amounts shown in K.
  EXPECT_NEAR(Amount(DumpText(collected, kCoins)), Amount(DumpText(panel, kCoins)) + reward, 10);
}

TEST_F(HudProgramTest, ANewSlideBoughtShowsItsPanelUntilClosed) {
  Outcome run = Play("slide", "at 1.0 tap upgradeSlidesBtn\n" + DumpAt(1.5, "open") +
                                  "at 2.0 tap _closeBtn\n" + DumpAt(2.5, "closed"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json open = ReadDump("open");
  EXPECT_EQ(DumpText(open, "/NewSlide/lvlUpPanel/Dialog/Title"), "New slide!");
  // Marks are numbered from 0, so the first slide bought on top of the starting one must give
  // marks 0 and 1.
  EXPECT_NE(DumpNode(open, "/checkMarks/0"), nullptr);
  EXPECT_NE(DumpNode(open, "/checkMarks/1"), nullptr);
  EXPECT_EQ(DumpNode(ReadDump("closed"), "/NewSlide/lvlUpPanel"), nullptr);
}

TEST_F(HudProgramTest, AfterTimeAwayTheOfflineIncomeIsShownAndCollected) {
  // Must come before the run, since the program works out the time away from the saved date when
  // it starts.
  SavedAgo(std::chrono::minutes(45));
  Outcome run =
      Play("offline", DumpAt(1.0, "shown") + "at 1.5 tap collectBtn\n" + DumpAt(2.0, "collected"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json shown = ReadDump("shown");
  // The text has no seconds, so the moments spent starting the program do not show as long as they
  // stay below a minute.
  EXPECT_EQ(DumpText(shown, "/Away/timePassedTxt"), "0D:0H:45M");
  const double income = Amount(DumpText(shown, "/Earned/passiveIncomeTxt"));
  EXPECT_GT(income, 0.0);
  // The tripled offer is formatted from its own value, so rounding can set it slightly apart from
  // three times the rounded income.
  EXPECT_NEAR(Amount(DumpText(shown, "/x3CollectBtn/x3PassiveIncomeTxt")), 3 * income, 10);
  const nlohmann::json collected = ReadDump("collected");
  EXPECT_EQ(DumpNode(collected, "/passiveIncomePanel"), nullptr);
  EXPECT_NEAR(Amount(DumpText(collected, kCoins)), Amount(DumpText(shown, kCoins)) + income, 10);
}

TEST_F(HudProgramTest, AFreshParkShowsNoOfflineIncome) {
  Outcome run = Play("fresh", DumpAt(1.0, "start"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json start = ReadDump("start");
  // The missing panel checked below would also be missing from a dump that was never written, so
  // the dump itself is proved first. The coins text at the end does the same for the HUD.
  ASSERT_TRUE(start.is_object());
  EXPECT_EQ(DumpNode(start, "/passiveIncomePanel"), nullptr);
  EXPECT_NE(DumpNode(start, "/TopBar/Coins/coinsTxt"), nullptr);
}

}  // namespace

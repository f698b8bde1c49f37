// The offline-income panel at the park's start: the amount the time away earned (capped at
// two hours), its triple, the time away, and the two ways to collect.
#include <gtest/gtest.h>

#include <chrono>

#include "park/core/offline_progress.h"
#include "park/menus/panel_popup.h"
#include "scenes/hud/hud_fixture.h"

namespace {

using std::chrono::minutes;

// A park whose last save was `away` before this start, at ticket level 2 (income 10) in a
// location of multiplier 2.
class PassiveIncomeTest : public HudFixture {
 protected:
  // The time away is a constructor argument because BeforeHud needs it during set-up, before a
  // test's body runs; the derived fixtures below pass other spans.
  explicit PassiveIncomeTest(std::chrono::seconds away = minutes(45)) : away_(away) {}

  void BeforeHud() override {
    game->locationSettings[0].multiplier = 2;
    location().ticketLevel = 2;
    const engine::DateTime now = engine::DateTime::Now();
    // The save date is counted back from the same `now` that the income is computed with, so the
    // span is exactly away_ however long the set-up takes.
    game->progress.lastDate = engine::DateTime::FromUnixSeconds(
        now.ToUnixSeconds() - static_cast<double>(away_.count()), now.kind);
    const OfflineIncome offline = ComputeOfflineIncome(game->progress, game->locationSettings, now);
    // These have to be in place before the HUD is built, since the panel decides at its start
    // whether to open and what to show.
    game->passiveIncome = offline.passiveIncome;
    game->timePassed = offline.timePassed;
    coinsBefore = location().softCurrency;
  }
  PassiveIncome* panel() { return Hud<PassiveIncome>(); }
  bool Open() { return PanelPopup::IsOpen(panel()->passiveIncomePanel.get()); }

  uint64_t coinsBefore = 0;

 private:
  std::chrono::seconds away_;
};

TEST_F(PassiveIncomeTest, FortyFiveMinutesAwayShowTheEarningsTheirTripleAndTheTime) {
  // 45 minutes × 10 income × 3 = 1350 is the base the manager holds. The panel applies the
  // location's multiplier of 2, giving 2700, and the triple is 8100.
  EXPECT_EQ(game->passiveIncome, 1350);
  ASSERT_TRUE(Open());
  EXPECT_EQ(panel()->passiveIncome, 2700);
  EXPECT_EQ(TextOf("passiveIncomeTxt"), "2.70 K");
  EXPECT_EQ(TextOf("x3PassiveIncomeTxt"), "8.10 K");
  EXPECT_EQ(TextOf("timePassedTxt"), "0D:0H:45M");
  const auto sent = SentToA();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "offlineEarnings_shown"), sent.end());
}

TEST_F(PassiveIncomeTest, CollectingPaysTheAmountOnceAndSetsTheBaseBackToZero) {
  StepSeconds(PanelPopup::kShowSeconds);
  recorder->heard.clear();
  Tap("passiveIncomePanel/Dialog/collectBtn");
  EXPECT_EQ(location().softCurrency, coinsBefore + 2700);
  EXPECT_EQ(game->passiveIncome, 0);
  EXPECT_EQ(Heard(EventKind::SHOW_COIN_SPLASH), 1);
  StepSeconds(PanelPopup::kHideSeconds + 0.05);
  EXPECT_FALSE(panel()->passiveIncomePanel->activeSelf());
}

TEST_F(PassiveIncomeTest, TheTripleIsPaidAfterTheAd) {
  LoadEverything();
  // The path starts at this panel because the level-up panel has an x3CollectBtn too.
  Tap("passiveIncomePanel/Dialog/x3CollectBtn");
  EXPECT_TRUE(Open()) << "open while the ad plays";
  ASSERT_NE(OnScreen(), nullptr);
  WatchToTheEnd();
  StepFrames(2);
  EXPECT_EQ(location().softCurrency, coinsBefore + 8100);
  EXPECT_FALSE(Open());
  const auto sent = SentToA();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "offlineEarningsMultiplier_video"), sent.end());
}

class FiveHoursAwayTest : public PassiveIncomeTest {
 protected:
  FiveHoursAwayTest() : PassiveIncomeTest(std::chrono::hours(5)) {}
};

TEST_F(FiveHoursAwayTest, PayTheSameAsTwoHoursWhileTheLabelReadsFiveHours) {
  // Five hours count as 120 minutes: 120 × 10 × 3 = 3600, which the multiplier of 2 makes 7200.
  // Only the income is capped; the label prints the whole span.
  EXPECT_EQ(game->passiveIncome, 120 * 10 * 3);
  ASSERT_TRUE(Open());
  EXPECT_EQ(TextOf("timePassedTxt"), "0D:5H:0M");
  // The close button pays the single amount as well, so closing the panel does not lose the
  // income.
  Tap("passiveIncomePanel/Dialog/closeBtn");
  EXPECT_EQ(location().softCurrency, coinsBefore + 2 * 3600);
}

class UnderAMinuteAwayTest : public PassiveIncomeTest {
 protected:
  // One second short of the first whole minute, the smallest span that earns anything.
  UnderAMinuteAwayTest() : PassiveIncomeTest(std::chrono::seconds(59)) {}
};

TEST_F(UnderAMinuteAwayTest, ShowNothingAndPayNothing) {
  EXPECT_EQ(game->passiveIncome, 0);
  // Gives the panel time to open, so that finding it hidden means it was not shown at all.
  StepSeconds(1.0);
  EXPECT_FALSE(panel()->passiveIncomePanel->activeSelf());
  EXPECT_EQ(location().softCurrency, coinsBefore);
}

TEST(PassiveIncomeTimeAway, PrintsDaysHoursAndMinutesOfTheSpan) {
  using std::chrono::hours;
  // Whole units are carried upwards and leftover seconds dropped: 26 h 3 min 59 s is one day, 2
  // hours and 3 minutes.
  const std::pair<std::chrono::seconds, const char*> cases[] = {
      {minutes(45), "0D:0H:45M"},  {hours(3) + minutes(25), "0D:3H:25M"},
      {hours(5), "0D:5H:0M"},      {hours(26) + minutes(3) + std::chrono::seconds(59), "1D:2H:3M"},
      {hours(24 * 9), "9D:0H:0M"},
  };
  for (const auto& [span, text] : cases) {
    EXPECT_EQ(PassiveIncome::TimeAway(span), text);
  }
}

}  // namespace

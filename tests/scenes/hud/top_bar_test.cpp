// The top bar: the coins counting up on a gain and changing at once otherwise, "Level N",
// the experience bar — also past the end of the experience table — and the level-up button.
#include <gtest/gtest.h>

#include "scenes/hud/hud_fixture.h"

namespace {

// Drives currency and experience through the game object and reads back the texts, the fill amount
// and the button that the player would see. Gains are checked across stepped frames because the
// figure moves over time, while spends and location switches are read with no frame in between.
// The experience tests write the static level and experience first, then call AddProgress, which
// brings the bar up to date.
class TopBarTest : public HudFixture {
 protected:
  float Fill() { return Hud<TopBar>()->progressBar->fillAmount(); }
};

TEST_F(TopBarTest, AGainCountsUpWhileASpendAndASwitchChangeTheFigureAtOnce) {
  EXPECT_EQ(TextOf("coinsTxt"), "1000");
  game->AddSoftCurrency(uint64_t{2000}, 0);
  // Two frames are enough for the count to start and too few for it to end, so the text must be
  // neither the old nor the final figure.
  StepFrames(2);
  const std::string counting = TextOf("coinsTxt");
  EXPECT_NE(counting, "3.00 K") << "the figure counts, not jumps";
  EXPECT_NE(counting, "1000");
  StepSeconds(0.5);
  EXPECT_EQ(TextOf("coinsTxt"), "3.00 K");
  // 3000 - 100 = 2900, and no frame is stepped before the read.
  game->UpgradeSpeed(false);  // 100
  EXPECT_EQ(TextOf("coinsTxt"), "2.90 K");
  GoToLocationOne();
  EXPECT_EQ(TextOf("coinsTxt"), "1000");
}

TEST_F(TopBarTest, ASpendDuringTheCountIsNotUndoneByTheCountsLastStep) {
  game->AddSoftCurrency(uint64_t{2000}, 0);
  StepFrames(2);
  // The spend lands mid-count: 1000 + 2000 - 500 = 2500. A count that still wrote its own target
  // at the end would show 3.00 K.
  game->UpgradeSlides(false);  // 500
  StepSeconds(0.5);
  EXPECT_EQ(TextOf("coinsTxt"), "2.50 K");
}

TEST_F(TopBarTest, TheBarFillsByTheExperienceTheNextLevelNeedsAlsoPastTheTable) {
  struct Case {
    int32_t level;
    float exp;
    float fill;
  };
  // Level 5 needs 55; 121 and everything past it need 88,800 (the table's last entry).
  for (const Case& c : {Case{5, 27.5f, 0.5f}, Case{121, 44400.0f, 0.5f}, Case{122, 44400.0f, 0.5f},
                        Case{300, 999.0f, 999.0f / 88800.0f}}) {
    GameManager::currentPlayLv = c.level;
    GameManager::currentPlayExp = c.exp;
    // Adding nothing keeps the experience as written but still refreshes the bar: 27.5 of 55 gives
    // 0.5.
    game->AddProgress(0.0f);
    EXPECT_NEAR(Fill(), c.fill, 1e-5f) << c.level;
  }
}

TEST_F(TopBarTest, PastTheTableTheBarIsFullExactlyWhenTheLevelRises) {
  GameManager::currentPlayLv = 130;
  GameManager::currentPlayExp = 88000.0f;
  // 88,000 + 799 leaves the player one point short of 88,800.
  game->AddProgress(799.0f);
  EXPECT_EQ(GameManager::currentPlayLv, 130);
  EXPECT_LT(Fill(), 1.0f) << "an unfinished level never shows a full bar";
  EXPECT_NEAR(Fill(), 88799.0f / 88800.0f, 1e-5f);
  game->AddProgress(1.0f);
  EXPECT_EQ(GameManager::currentPlayLv, 131);
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_EQ(TextOf("levelTxt"), "Level 131");
}

TEST_F(TopBarTest, ALevelUpShowsTheButtonWhichOpensTheLevelUpPanelOnce) {
  EXPECT_EQ(TextOf("levelTxt"), "Level 0");
  EXPECT_FALSE(Node("lvlUpBtn")->activeSelf());
  game->AddProgress(8.0f);
  game->AddProgress(15.0f);
  EXPECT_EQ(TextOf("levelTxt"), "Level 2");
  StepSeconds(TopBar::kPulseSeconds * 0.5);
  ASSERT_TRUE(Node("lvlUpBtn")->activeSelf());
  EXPECT_GT(Node("lvlUpBtn")->transform()->localScale().x, 1.0f) << "it pulses while it waits";
  // Drops the events of the level-ups, so the count below covers the tap alone.
  recorder->heard.clear();
  Tap("lvlUpBtn");
  EXPECT_EQ(Heard(EventKind::OPEN_LEVEL_UP), 1);
  EXPECT_FALSE(Node("lvlUpBtn")->activeSelf());
  EXPECT_EQ(Node("lvlUpBtn")->transform()->localScale().x, 1.0f);
  EXPECT_TRUE(Node("LevelUp/lvlUpPanel")->activeSelf());
}

}  // namespace

// The level-up panel's reward and its two ways to collect, and the new-slide panel's pack
// and close; with the interstitials that follow them from the player levels they start at.
#include <gtest/gtest.h>

#include "park/menus/panel_popup.h"
#include "scenes/hud/hud_fixture.h"

namespace {

class LevelUpTest : public HudFixture {
 protected:
  void BeforeHud() override {
    // The small table stops at level 10; a row for 120 gives levels past it their reward.
    game->globalSettings.levels.push_back({120, 5000, 0});
  }
  // The level and the multiplier are set before the event, as the panel works out its reward on
  // opening. The wait lets it finish popping in before a test taps it.
  void Open(int32_t playerLevel, int32_t multiplier) {
    GameManager::currentPlayLv = playerLevel;
    game->locationSettings[0].multiplier = multiplier;
    EventManager::TriggerEvent(EventKind::OPEN_LEVEL_UP);
    StepSeconds(PanelPopup::kShowSeconds);
  }
  LevelUp* panel() { return Hud<LevelUp>(); }
};

TEST_F(LevelUpTest, TheRewardComesFromTheTableUpToLevel120TimesTheMultiplierAtLeast2000) {
  struct Case {
    int32_t playerLevel;
    int32_t multiplier;
    uint64_t reward;
    const char* shown;
  };
  // The multiplier is applied before the floor of 2000: level 10 at ×4 pays 4 × 1000 = 4000, where
  // raising 1000 to the floor first would give 8000. Level 120 at ×3 pays 3 × 5000 = 15000.
  const Case cases[] = {
      {150, 1, 5000, "5.00 K"},                            // past 120: the row of 120
      {150, 0, 5000, "5.00 K"},                            // a multiplier of 0 counts as 1
      {120, 3, 15000, "15.00 K"}, {5, 1, 2000, "2.00 K"},  // 500 is raised to the floor
      {5, 0, 2000, "2.00 K"},     {10, 4, 4000, "4.00 K"},
  };
  for (const Case& c : cases) {
    Open(c.playerLevel, c.multiplier);
    EXPECT_EQ(panel()->reward, c.reward) << c.playerLevel << " x" << c.multiplier;
    EXPECT_EQ(TextOf("lvlUprewardTxt"), c.shown) << c.playerLevel;
    EXPECT_EQ(TextOf("lvlTxt"), "Level " + std::to_string(c.playerLevel));
    // The coins add up from case to case, so each one is measured from the balance just before its
    // tap.
    const uint64_t before = location().softCurrency;
    Tap("collectBtn");
    EXPECT_EQ(location().softCurrency, before + c.reward) << c.playerLevel;
    // Waits until the panel is hidden, so the next case opens it afresh.
    StepSeconds(PanelPopup::kHideSeconds + 0.05);
    EXPECT_FALSE(panel()->lvlUpPanel->activeSelf());
  }
}

TEST_F(LevelUpTest, ACollectIsFollowedByAnInterstitialFromLevelFourOn) {
  // With the ads loaded beforehand, the missing interstitial at level 3 is down to the level and
  // not to an ad that was not ready.
  LoadEverything();
  for (const auto& [level, interstitial] : {std::pair{3, false}, std::pair{4, true}}) {
    Open(level, 1);
    recorder->heard.clear();
    Tap("collectBtn");
    EXPECT_EQ(Heard(EventKind::SHOW_COIN_SPLASH), 1);
    StepFrames(2);
    EXPECT_EQ(OnScreen() != nullptr, interstitial) << "level " << level;
    if (OnScreen() != nullptr) {
      DismissFullScreenAd();
    }
  }
}

TEST_F(LevelUpTest, TheTripledRewardPaysThreeTimesAfterTheAdWithNoInterstitial) {
  LoadEverything();
  Open(30, 2);  // the row of 120 is the only one past 10: 2000 from the floor
  const uint64_t before = location().softCurrency;
  Tap("x3CollectBtn");
  EXPECT_TRUE(PanelPopup::IsOpen(panel()->lvlUpPanel.get())) << "open while the ad plays";
  ASSERT_NE(OnScreen(), nullptr);
  WatchToTheEnd();
  StepFrames(2);
  // The panel's reward keeps its single value of 2000, so the ad pays 3 × 2000 = 6000.
  EXPECT_EQ(location().softCurrency, before + 3 * panel()->reward);
  EXPECT_FALSE(PanelPopup::IsOpen(panel()->lvlUpPanel.get()));
  // Level 30 is well past the level 4 at which a plain collect brings an interstitial.
  EXPECT_EQ(OnScreen(), nullptr) << "no interstitial after the tripled reward";
  const auto sent = SentToA();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "playerLevelUpMultiplier_video"), sent.end());
}

class NewSlideTest : public HudFixture {
 protected:
  NewSlide* panel() { return Hud<NewSlide>(); }
  void OpenWithPack(std::array<int32_t, 3> customers) {
    game->locationSettings[0].slidesLevels[0].customersPerSlide = customers;
    EventManager::TriggerEvent(EventKind::NEW_SLIDE);
    StepSeconds(PanelPopup::kShowSeconds);
  }
};

TEST_F(NewSlideTest, TheCheckMarksAndBarsShowTheOpenSlidesOfThePack) {
  struct Case {
    std::array<int32_t, 3> customers;
    int marks;
    float first, second;
  };
  // The marks and bars follow the number of slides with customers, not their positions: one fills
  // the bars to 0.5 and 0, two to 1 and 0.5, three to 1 and 1. The empty pack has to come right
  // after the full one, since it expects the bars that one left.
  const Case cases[] = {
      {{5, 0, 3}, 2, 1.0f, 0.5f},
      {{1, 0, 0}, 1, 0.5f, 0.0f},
      {{2, 2, 2}, 3, 1.0f, 1.0f},
      {{0, 0, 0}, 0, 1.0f, 1.0f},  // the bars are left as the last pack had them
  };
  for (const Case& c : cases) {
    OpenWithPack(c.customers);
    int shown = 0;
    for (const auto& mark : panel()->checkMarks) {
      shown += mark->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, c.marks) << c.customers[0] << c.customers[1] << c.customers[2];
    // Exact comparison works here because 0, 0.5 and 1 have exact float values.
    EXPECT_EQ(panel()->firstBar->fillAmount(), c.first);
    EXPECT_EQ(panel()->secondBar->fillAmount(), c.second);
    Tap("_closeBtn");
    StepSeconds(PanelPopup::kHideSeconds + 0.05);
  }
}

TEST_F(NewSlideTest, EachCloseButtonClosesAndFromLevelSixAnInterstitialFollows) {
  LoadEverything();
  struct Case {
    const char* button;
    glm::vec2 where;
    int32_t level;
    bool interstitial;
  };
  // Levels 5 and 6 lie on either side of the first level with an interstitial. The background is
  // tapped at 3% of its height, near the bottom edge and clear of the dialog.
  for (const Case& c : {Case{"lvlUpPanel/Dialog/closeBtn", {0.5f, 0.5f}, 5, false},
                        Case{"lvlUpPanel/Dialog/_closeBtn", {0.5f, 0.5f}, 6, true},
                        Case{"lvlUpPanel/backgroundBtn", {0.5f, 0.03f}, 5, false}}) {
    GameManager::currentPlayLv = c.level;
    OpenWithPack({1, 1, 0});
    recorder->heard.clear();
    // The path starts at NewSlide because other panels have buttons of the same names, and a bare
    // name would find the first of them in the tree.
    Tap(std::string("NewSlide/") + c.button, c.where);
    EXPECT_EQ(Heard(EventKind::NEW_SLIDE_CLOSE), 1) << c.button;
    StepSeconds(PanelPopup::kHideSeconds + 0.05);
    EXPECT_FALSE(panel()->lvlUpPanel->activeSelf()) << c.button;
    EXPECT_EQ(OnScreen() != nullptr, c.interstitial) << c.button;
    if (OnScreen() != nullptr) {
      DismissFullScreenAd();
    }
  }
}

}  // namespace

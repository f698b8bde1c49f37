// The rating prompt's schedule: five seconds after a new-slide panel closes, from player
// level 4, at most once per 120 seconds, and never again after "never" or "yes".
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "park/menus/panel_popup.h"
#include "park/menus/rate.h"
#include "platform/store/store_page.h"
#include "scenes/park_panels/park_panels_fixture.h"

namespace {

// Drives the rating prompt through its timers by raising the event of a closing slide panel and
// stepping the game clock. A prompt that opens starts a second timer, and until that runs out
// further closings bring nothing. The answer buttons decide what follows: "later" leaves the
// schedule running, while "never" and "yes" store a flag that ends it. The remaining test checks
// how the store address is chosen.
class RateTest : public ParkPanelsTest {
 protected:
  void SetUp() override {
    ParkPanelsTest::SetUp();
    rate = Find<Rate>();
    ASSERT_NE(rate, nullptr);
    // High enough for the prompt, so tests that are not about the level need not set one.
    SetLevel(5);
  }
  bool Prompted() const { return PanelPopup::IsOpen(rate->ratePanel.get()); }
  // A new-slide panel closes and the prompt's delay passes.
  void SlidePanelCloses() {
    Raise(EventKind::NEW_SLIDE_CLOSE);
    // The extra 0.2 seconds take the clock safely past the delay.
    StepSeconds(Rate::kOpenDelaySeconds + 0.2);
  }

  // As a member it is in force before SetUp loads the scene.
  testing_support::EnvOverride store{"SPLASHFALL_STORE_ADDRESS", "https://store.test/details?id="};
  Rate* rate = nullptr;
};

struct LevelCase {
  int32_t level;
  bool prompted;
};

class RateLevelTest : public RateTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(RateLevelTest, OffersItselfOnlyAboveLevelThree) {
  // Replaces the level 5 from SetUp before the closing event starts the delay.
  SetLevel(GetParam().level);
  Raise(EventKind::NEW_SLIDE_CLOSE);
  // The two steps straddle the delay: 4.8 seconds is too early and 5.2 is past it.
  StepSeconds(Rate::kOpenDelaySeconds - 0.2);
  EXPECT_FALSE(Prompted()) << "not before five seconds";
  StepSeconds(0.4);
  EXPECT_EQ(Prompted(), GetParam().prompted);
  EXPECT_FALSE(rate->IsInvoking("OpenRate"));
  // The wait for the next prompt starts only if this one was shown, so a player below level 4 can
  // be asked at the first closing after reaching it.
  EXPECT_EQ(rate->IsInvoking("AllowOpenPanelNextTimeInSeconds"), GetParam().prompted)
      << "below level 4 nothing is rescheduled";
}

INSTANTIATE_TEST_SUITE_P(Levels, RateLevelTest,
                         ::testing::Values(LevelCase{1, false}, LevelCase{3, false},
                                           LevelCase{4, true}, LevelCase{40, true}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

TEST_F(RateTest, LaterAllowsANewPromptOnlyAfterTwoMinutes) {
  SlidePanelCloses();
  ASSERT_TRUE(Prompted());
  Press(rate->laterBtn);
  StepSeconds(0.4);
  EXPECT_FALSE(Shown(rate->ratePanel));
  // Two closings take about 10.4 seconds together, far inside the 120, so both must be refused.
  SlidePanelCloses();
  SlidePanelCloses();
  EXPECT_FALSE(Prompted()) << "within 120 s of the first prompt";
  // The full wait is stepped again on top of the time already spent, so it has surely ended before
  // the next closing.
  StepSeconds(Rate::kReopenAfterSeconds);
  SlidePanelCloses();
  EXPECT_TRUE(Prompted());
  // "Later" must not set the flag that "never" and "yes" set, or no prompt could follow.
  EXPECT_EQ(engine::Prefs::GetInt(Rate::kRatedBeforeKey, 0), 0);
  EXPECT_EQ(SentToA("Rate"), std::vector<std::string>{"RateLaterPressed"});
}

// The last field both selects the button to press and says whether a page must open.
struct AnswerCase {
  const char* name;
  const char* event;
  bool opensStore;
};

class RateAnswerTest : public RateTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RateAnswerTest, EndsThePromptsForGood) {
  const AnswerCase& c = GetParam();
  SlidePanelCloses();
  ASSERT_TRUE(Prompted());
  Press(c.opensStore ? rate->yesBtn : rate->neverBtn);
  EXPECT_EQ(engine::Prefs::GetInt(Rate::kRatedBeforeKey, 0), 1);
  // Opening the preferences again reads them from the folder, so the flag is proved to be saved
  // and not just held in memory.
  engine::Prefs::Open(dataDir.path());
  EXPECT_EQ(engine::Prefs::GetInt(Rate::kRatedBeforeKey, 0), 1) << "already on disk";
  if (c.opensStore) {
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    EXPECT_EQ(engine::Application::openedUrls().back(),
              "https://store.test/details?id=" + engine::Application::identifier());
  } else {
    EXPECT_TRUE(engine::Application::openedUrls().empty());
  }
  // Steps past the 120 seconds, so a missing prompt is due to the stored flag and not to the wait.
  StepSeconds(Rate::kReopenAfterSeconds + 1.0);
  SlidePanelCloses();
  EXPECT_FALSE(Prompted());
  EXPECT_EQ(SentToA("Rate"), std::vector<std::string>{c.event});
}

INSTANTIATE_TEST_SUITE_P(Answers, RateAnswerTest,
                         ::testing::Values(AnswerCase{"Never", "RateNeverPressed", false},
                                           AnswerCase{"Yes", "RateYesPressed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StorePageTest, TheFixedPartIsASettingWithADefault) {
  // An empty optional removes the variable for the test, so a value set on the machine cannot
  // change the result. The second override then shows that the address is read anew on each call.
  testing_support::EnvOverride unset{"SPLASHFALL_STORE_ADDRESS", std::nullopt};
  EXPECT_EQ(platform::StorePage::Address(), platform::StorePage::kDefaultAddress);
  testing_support::EnvOverride set{"SPLASHFALL_STORE_ADDRESS", "market://details?id="};
  EXPECT_EQ(platform::StorePage::Address(), "market://details?id=");
}

}  // namespace

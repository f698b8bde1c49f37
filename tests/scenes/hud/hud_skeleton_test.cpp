// The HUD's buttons as a player finds them: each is on screen under its own name and a tap
// on it raises the event that opens its menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "park/sim/speed_booster_query.h"
#include "park/sim/speed_controller.h"
#include "scenes/hud/hud_fixture.h"

namespace {

struct OpenerCase {
  const char* button;
  EventKind opens;
};

// The suite holds both parameterised and plain tests; the TEST_F ones have no parameter and must
// not call GetParam.
class HudOpenersTest : public HudFixture, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(HudOpenersTest, ATapRaisesTheEventThatOpensItsMenu) {
  const OpenerCase& c = GetParam();
  if (c.opens == EventKind::OPEN_CASTLE_MENU) {
    Node("upgradeCastleNotificationBtn")->SetActive(true);
    StepFrames(1);
  }
  // Cleared after the set-up, so only events raised by the tap are counted.
  recorder->heard.clear();
  Tap(c.button);
  EXPECT_EQ(Heard(c.opens), 1) << c.button;
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HudOpenersTest,
    ::testing::Values(OpenerCase{"castleBtn", EventKind::OPEN_CASTLE_MENU},
                      OpenerCase{"upgradeCastleNotificationBtn", EventKind::OPEN_CASTLE_MENU},
                      OpenerCase{"ornamentBtn", EventKind::OPEN_ORNAMENT_MENU},
                      OpenerCase{"locationsBtn", EventKind::OPEN_LOCATIONS_MENU},
                      OpenerCase{"settingsBtn", EventKind::OPEN_SETTINGS_MENU}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(HudOpenersTest, ThePuzzleButtonIsThereAndRaisesNothingYet) {
  ASSERT_NE(Node("slidePuzzleBtn"), nullptr);
  recorder->heard.clear();
  Tap("slidePuzzleBtn");
  EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(HudOpenersTest, TheBoostButtonSpeedsTheParkUpByRideSpeedAndTheSpeedBooster) {
  struct Case {
    int32_t speedLevel;
    bool speedBooster;  // answered through the query the round boosters will install
    float scale;
  };
  // Ride-speed levels 19 and 20 lie on either side of the step from 1.75 to 1.4. With the speed
  // booster the scale doubles, 1.75 × 2 = 3.5, and falls back to 2 instead of 1 when the boost
  // ends.
  for (const Case& c : {Case{19, false, 1.75f}, Case{20, false, 1.4f}, Case{3, true, 3.5f}}) {
    location().slidingPeriodLevel = c.speedLevel;
    SpeedBoosterQuery::SetSource([&c] { return c.speedBooster; });
    recorder->heard.clear();
    Tap("boostBtn");
    EXPECT_EQ(Heard(EventKind::START_BOOST), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, c.scale) << c.speedLevel;
    // The boost lasts kBoostSeconds of scaled time, so at a scale of 3.5 it is over in
    // kBoostSeconds / 3.5 stepped seconds.
    StepSeconds(SpeedController::kBoostSeconds / c.scale + 0.1);
    EXPECT_EQ(Heard(EventKind::STOP_BOOST), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, c.speedBooster ? 2.0f : 1.0f);
    // The scale is static, and the booster case leaves it at 2, so it is put back by hand.
    engine::Time::timeScale = 1.0f;
  }
  // The installed source refers to the loop's case by reference and must not stay in place after
  // the loop.
  SpeedBoosterQuery::SetSource({});
}

}  // namespace

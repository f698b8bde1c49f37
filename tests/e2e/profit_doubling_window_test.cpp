// The ten-minute profit doubling bought by mouse in a real window: a player of level 6
// clicks the button until an ad has loaded, the rewarded ad pays at once, and the button's
// caption gives way to the yellow countdown badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>

#include "e2e/support/game_window_test.h"
#include "e2e/support/picture.h"
#include "e2e/support/poll_until.h"
#include "platform/json_lines.h"

namespace {

using namespace std::chrono_literals;
using e2e::Picture;

// Window points at 540 × 960 (design units halved), from content/ui/boost_buttons.json.
constexpr glm::ivec2 kDoublingButton{92, 187};  // doubleProfit10MinsBtn's centre
constexpr glm::ivec2 kBadgeLeftPart{60, 235};   // inside doubleTimer, left of its text
constexpr glm::ivec3 kSun{0xFF, 0xCC, 0x38};    // theme.json: "sun"

bool Near(glm::ivec3 a, glm::ivec3 b, int tolerance = 10) {
  const glm::ivec3 d = glm::abs(a - b);
  return std::max({d.x, d.y, d.z}) <= tolerance;
}

bool BadgeShown(const Picture& p) {
  return Near(p.At(kBadgeLeftPart), kSun);
}

class ProfitDoublingWindowTest : public e2e::GameWindowTest {
 protected:
  void SetUp() override {
    std::ofstream(data_ / "prefs.json")
        << R"({"entries": {"USER_LEVEL_KEY": {"type": "int", "value": 6}}, "version": 1})";
    StartGame({"--scene", "GameScene", "--window", "540x960", "--seconds", "300"},
              {{"SPLASHFALL_ADS_FILL", "1"},
               {"SPLASHFALL_ADS_LATENCY", "1"},
               {"SPLASHFALL_ADS_DISPLAY_FAILURE_RATE", "0"},
               {"SPLASHFALL_ADS_CONSENT", "granted"},
               {"SPLASHFALL_ADS_REWARD_AT_ONCE", "1"}});
  }
};

TEST_F(ProfitDoublingWindowTest, TheDoublingBoughtByMouseShowsItsCountdown) {
  if (IsSkipped() || HasFatalFailure()) {
    return;
  }
  std::optional<Picture> before = window_->CaptureUntil(
      [](const Picture& p) { return !Near(p.At(kDoublingButton), glm::ivec3(0)); }, 20s);
  ASSERT_TRUE(before) << GameOutput();
  EXPECT_FALSE(BadgeShown(*before)) << "no countdown before the doubling is bought";
  // The button only asks for an ad once one has loaded: click until the badge is up.
  const bool bought = ClickUntilShown(kDoublingButton, BadgeShown, 40s, 300ms);
  ASSERT_TRUE(bought) << "the countdown badge never showed; the game said:\n" << GameOutput();
  const auto reported = [this] {
    const auto sent = testing_support::EventNames(data_ / "analytics" / "attribution_a.jsonl");
    return std::count(sent.begin(), sent.end(), "total_reward") == 1;
  };
  EXPECT_TRUE(e2e::PollUntil(reported, 5s)) << GameOutput();
}

}  // namespace

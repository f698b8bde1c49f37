// One rewarded ad watched in a real window by mouse: the ads lab's button asks for it, the
// ad covers the window with its countdown, the close button ends it once the countdown is
// over, and the reward is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "e2e/support/game_window_test.h"
#include "e2e/support/picture.h"
#include "e2e/support/poll_until.h"
#include "platform/json_lines.h"

namespace {

using namespace std::chrono_literals;
using e2e::Picture;

// Window points at 540 × 960 (design units halved), from the templates in content/ui/.
constexpr glm::ivec2 kRewardedButton{104, 78};  // ads_lab.json: Panel/Buttons/Rewarded
constexpr glm::ivec2 kCloseButton{497, 39};     // ad_full_screen.json: Header/Controls/Close
constexpr e2e::PixelRect kCountdownRing{405, 10, 60, 58};
constexpr glm::ivec3 kBackdrop{0x12, 0x1C, 0x36};  // theme.json: "backdrop"

bool Near(glm::ivec3 a, glm::ivec3 b, int tolerance = 6) {
  const glm::ivec3 d = glm::abs(a - b);
  return std::max({d.x, d.y, d.z}) <= tolerance;
}

bool AdCoversTheWindow(const Picture& p) {
  return Near(p.At({6, 6}), kBackdrop) && Near(p.At({6, 950}), kBackdrop);
}

bool CountdownOver(const Picture& p) {
  for (int y = kCountdownRing.y; y < kCountdownRing.y + kCountdownRing.height; ++y) {
    for (int x = kCountdownRing.x; x < kCountdownRing.x + kCountdownRing.width; ++x) {
      if (!Near(p.At({x, y}), kBackdrop, 12)) {
        return false;
      }
    }
  }
  return true;
}

class RewardedAdWindowTest : public e2e::GameWindowTest {
 protected:
  void SetUp() override {
    StartGame({"--scene", "ads_lab", "--window", "540x960", "--seconds", "300"},
              {{"SPLASHFALL_ADS_FILL", "1"},
               {"SPLASHFALL_ADS_LATENCY", "1"},
               {"SPLASHFALL_ADS_DISPLAY_FAILURE_RATE", "0"},
               {"SPLASHFALL_ADS_CONSENT", "granted"}});
  }
  std::optional<Picture> Capture() const { return window_->Capture(); }
};

TEST_F(RewardedAdWindowTest, ARewardedAdWatchedByMousePaysItsReward) {
  if (IsSkipped() || HasFatalFailure()) {
    return;
  }
  // The lab's button does nothing until an ad has loaded: press it until the ad is up.
  const bool shown = ClickUntilShown(kRewardedButton, AdCoversTheWindow, 40s, 200ms);
  ASSERT_TRUE(shown) << "no rewarded ad covered the window; the game said:\n" << GameOutput();
  std::optional<Picture> counting = Capture();
  ASSERT_TRUE(counting);
  EXPECT_FALSE(CountdownOver(*counting)) << "the countdown ring shows while the ad plays";

  std::optional<Picture> over = window_->CaptureUntil(CountdownOver, 20s);
  ASSERT_TRUE(over && CountdownOver(*over)) << GameOutput();
  ASSERT_TRUE(Click(kCloseButton));
  std::optional<Picture> back =
      window_->CaptureUntil([](const Picture& p) { return !AdCoversTheWindow(p); }, 10s);
  ASSERT_TRUE(back && !AdCoversTheWindow(*back)) << "the ad did not close";

  const auto reported = [this] {
    const auto sent = testing_support::EventNames(data_ / "analytics" / "attribution_a.jsonl");
    return std::count(sent.begin(), sent.end(), "total_reward") == 1;
  };
  EXPECT_TRUE(e2e::PollUntil(reported, 5s)) << GameOutput();
}

}  // namespace

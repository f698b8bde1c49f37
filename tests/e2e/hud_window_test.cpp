// The HUD in a real window by mouse: a player clicks the speed upgrade, the button shows
// its pressed state while held, and the park saved at quit has the level bought and paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "e2e/support/game_window_test.h"
#include "e2e/support/picture.h"
#include "e2e/support/poll_until.h"
#include "park/core/data_serializer.h"

namespace {

using namespace std::chrono_literals;
using e2e::Picture;

// Window points at 540 × 960 (design units halved), from the templates in content/ui/:
// upgrade_buttons.json's row of three, 24 units from the sides, 172–422 units from the bottom.
constexpr glm::ivec2 kSpeedButton{94, 811};
constexpr glm::ivec2 kAwayFromTheHud{270, 200};
// Inside each button's left edge, clear of its labels, and each button's theme colour.
constexpr glm::ivec2 kSpeedButtonFace{16, 800};
constexpr glm::ivec2 kTicketButtonFace{192, 800};
constexpr glm::ivec2 kSlidesButtonFace{368, 800};
constexpr glm::ivec3 kAqua{0x29, 0xC2, 0xEB};
constexpr glm::ivec3 kMint{0x54, 0xDB, 0x8F};
constexpr glm::ivec3 kViolet{0x9E, 0x73, 0xF2};

bool Near(glm::ivec3 a, glm::ivec3 b, int tolerance = 6) {
  const glm::ivec3 d = glm::abs(a - b);
  return std::max({d.x, d.y, d.z}) <= tolerance;
}

bool SpeedButtonUp(const Picture& p) {
  return Near(p.At(kSpeedButtonFace), kAqua);
}

// theme.json's "strong" tint: a pressed control is drawn at 0x8C / 0xFF of its colour.
bool SpeedButtonPressed(const Picture& p) {
  return Near(p.At(kSpeedButtonFace), kAqua * 0x8C / 0xFF, 8);
}

// The row of three upgrade buttons in their colours: the park's HUD is up.
bool HudShown(const Picture& p) {
  return SpeedButtonUp(p) && Near(p.At(kTicketButtonFace), kMint) &&
         Near(p.At(kSlidesButtonFace), kViolet);
}

class HudWindowTest : public e2e::GameWindowTest {
 protected:
  void SetUp() override {
    StartGame({"--window", "540x960", "--seconds", "300"}, {{"SPLASHFALL_ADS_CONSENT", "granted"}});
  }
};

TEST_F(HudWindowTest, ASpeedUpgradeBoughtByMouseIsPaidAndKept) {
  if (IsSkipped() || HasFatalFailure()) {
    return;
  }
  std::optional<Picture> start = window_->CaptureUntil(HudShown, 30s);
  ASSERT_TRUE(start && HudShown(*start)) << "no upgrade buttons; the game said:\n" << GameOutput();
  // The server's first pointer event is a move to its centre: the pointer goes somewhere
  // harmless first, then onto the button.
  // Each step is seen on screen before the next: a release and a move landing in one frame
  // would release the button where the pointer went.
  ASSERT_TRUE(window_->MoveTo(kSpeedButton) && window_->Press());
  std::optional<Picture> held = window_->CaptureUntil(SpeedButtonPressed, 5s);
  ASSERT_TRUE(held && SpeedButtonPressed(*held)) << "a held button shows its pressed tint";
  ASSERT_TRUE(window_->Release());
  const auto letGo = [](const Picture& p) { return !SpeedButtonPressed(p); };
  std::optional<Picture> hovered = window_->CaptureUntil(letGo, 5s);
  ASSERT_TRUE(hovered && letGo(*hovered));
  ASSERT_TRUE(window_->MoveTo(kAwayFromTheHud));  // a hovered button is tinted lighter
  std::optional<Picture> released = window_->CaptureUntil(SpeedButtonUp, 5s);
  EXPECT_TRUE(released && SpeedButtonUp(*released)) << "still affordable, so up again";

  game_->Stop();  // the park is saved at quit
  DataSerializer store(data_.path(), [] {});
  std::optional<PlayerData> saved = store.Load("data");
  ASSERT_TRUE(saved) << GameOutput();
  const LocationData& park = saved->locationProgressList.at(0);
  EXPECT_EQ(park.slidingPeriodLevel, 2) << GameOutput();
  EXPECT_LT(park.softCurrency, 1000u) << "the level was paid for";
}

}  // namespace

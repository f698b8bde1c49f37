// The settings panel in a real window by mouse: a player opens it from the top bar, clicks
// sound off, sees the toggle's face change, and the park saved at quit keeps sound off.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "e2e/support/game_window_test.h"
#include "e2e/support/picture.h"
#include "park/core/data_serializer.h"

namespace {

using namespace std::chrono_literals;
using e2e::Picture;

// Window points at 540 × 960 (design units halved), from top_bar.json and settings_menu.json.
constexpr glm::ivec2 kSettingsButton{502, 40};
constexpr glm::ivec2 kSoundToggle{421, 440};
constexpr glm::ivec2 kAwayFromThePanel{270, 150};
constexpr int kToggleHalf = 24;  // half the toggle's face, clear of its edge
// panel_sprites.json's toggle faces: a mint check for on, a coral cross for off.
constexpr glm::ivec3 kMint{0x54, 0xDB, 0x8F};
constexpr glm::ivec3 kCoral{0xFF, 0x73, 0x54};

bool Near(glm::ivec3 a, glm::ivec3 b, int tolerance = 8) {
  const glm::ivec3 d = glm::abs(a - b);
  return std::max({d.x, d.y, d.z}) <= tolerance;
}

// Whether the sound toggle's face shows `color` anywhere.
bool ToggleShows(const Picture& p, glm::ivec3 color) {
  for (int y = -kToggleHalf; y <= kToggleHalf; y += 2) {
    for (int x = -kToggleHalf; x <= kToggleHalf; x += 2) {
      if (Near(p.At(kSoundToggle + glm::ivec2(x, y)), color)) {
        return true;
      }
    }
  }
  return false;
}

bool SoundOn(const Picture& p) {
  return ToggleShows(p, kMint) && !ToggleShows(p, kCoral);
}

bool SoundOff(const Picture& p) {
  return ToggleShows(p, kCoral) && !ToggleShows(p, kMint);
}

class ParkPanelsWindowTest : public e2e::GameWindowTest {
 protected:
  void SetUp() override {
    StartGame({"--window", "540x960", "--seconds", "300"}, {{"SPLASHFALL_ADS_CONSENT", "granted"}});
  }
  // A click at `point`, each step seen on screen before the next, so the press and the
  // release land in different frames where the pointer is.
  bool ClickAt(glm::ivec2 point) const {
    return window_->MoveTo(point) && window_->Capture() && window_->Press() && window_->Capture() &&
           window_->Release() && window_->Capture();
  }
};

TEST_F(ParkPanelsWindowTest, SoundSwitchedOffByMouseShowsAndIsKept) {
  if (IsSkipped() || HasFatalFailure()) {
    return;
  }
  ASSERT_TRUE(window_->MoveTo(kAwayFromThePanel));
  // The loading screen takes clicks until it fades; click until the panel answers.
  std::optional<Picture> open;
  for (int attempt = 0; attempt < 20 && !(open && SoundOn(*open)); ++attempt) {
    ASSERT_TRUE(ClickAt(kSettingsButton));
    open = window_->CaptureUntil(SoundOn, 2s);
  }
  ASSERT_TRUE(open && SoundOn(*open)) << "no settings panel; the game said:\n" << GameOutput();
  ASSERT_TRUE(ClickAt(kSoundToggle));
  ASSERT_TRUE(window_->MoveTo(kAwayFromThePanel));  // a hovered button is tinted lighter
  std::optional<Picture> off = window_->CaptureUntil(SoundOff, 5s);
  EXPECT_TRUE(off && SoundOff(*off)) << "the toggle shows sound off";

  game_->Stop();  // the park is saved at quit
  DataSerializer store(data_.path(), [] {});
  std::optional<PlayerData> saved = store.Load("data");
  ASSERT_TRUE(saved) << GameOutput();
  EXPECT_FALSE(saved->sfxOn) << GameOutput();
  EXPECT_TRUE(saved->vibrationOn);
}

}  // namespace

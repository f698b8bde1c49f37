// The real program in a real window (on a private Xvfb server): the start-up scene loads the
// park and the park is drawn — pool water, many colours, frames that keep changing; the
// picture follows the window when it is resized; a desktop's request to quit saves the park.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "e2e/picture_checks.h"
#include "e2e/support/child_process.h"
#include "e2e/support/game_window_test.h"
#include "e2e/support/picture.h"
#include "e2e/support/poll_until.h"
#include "e2e/support/x_window.h"
#include "e2e/support/xvfb_server.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using e2e::Picture;

double WaterShare(const Picture& p) {
  return e2e::WaterShare(p.width(), p.height(), [&](int x, int y) { return p.At({x, y}); });
}

size_t DistinctColours(const Picture& p) {
  return e2e::DistinctColours(p.width(), p.height(), [&](int x, int y) { return p.At({x, y}); });
}

bool ShowsThePark(const Picture& p) {
  return WaterShare(p) > 0.05 && DistinctColours(p) > 40;
}

class ParkWindowTest : public e2e::GameWindowTest {
 protected:
  // A returning player: the consent form was answered, so nothing covers the park.
  void SetUp() override {
    StartGame({"--window", "540x960", "--seconds", "300"}, {{"SPLASHFALL_ADS_CONSENT", "granted"}});
  }

  std::optional<Picture> Park() {
    std::optional<Picture> shot = window_->CaptureUntil(ShowsThePark, 30s);
    if (shot && !ShowsThePark(*shot)) {
      shot.reset();
    }
    return shot;
  }
};

TEST_F(ParkWindowTest, TheParkIsDrawnInAPortraitWindowAndKeepsMoving) {
  std::optional<Picture> park = Park();
  ASSERT_TRUE(park) << "no picture of the park; the game said:\n" << GameOutput();
  EXPECT_EQ(park->width(), 540);
  EXPECT_EQ(park->height(), 960);
  EXPECT_GT(WaterShare(*park), 0.05) << "blue pool water";
  EXPECT_GT(DistinctColours(*park), 40u) << "a park, not a flat colour";
  const e2e::PixelRect whole{0, 0, park->width(), park->height()};
  std::optional<Picture> later = window_->CaptureUntil(
      [&](const Picture& p) { return p.CountDifferences(*park, whole, 3) > 50; }, 20s);
  ASSERT_TRUE(later);
  EXPECT_GT(later->CountDifferences(*park, whole, 3), 50) << "customers walk and ride";
}

TEST_F(ParkWindowTest, ThePictureFollowsTheWindowWhenItIsResized) {
  ASSERT_TRUE(Park()) << GameOutput();
  ASSERT_EQ(
      e2e::RunOn(server_->display(), "xdotool windowsize " + window_->id() + " 720 720 && echo ok"),
      "ok\n");
  std::optional<Picture> wide = window_->CaptureUntil(
      [](const Picture& p) { return p.width() == 720 && p.height() == 720 && ShowsThePark(p); },
      20s);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->width(), 720);
  EXPECT_EQ(wide->height(), 720);
  EXPECT_TRUE(ShowsThePark(*wide)) << "drawn across the new size";
}

TEST_F(ParkWindowTest, QuittingFromTheDesktopSavesThePark) {
  ASSERT_TRUE(Park()) << GameOutput();
  game_->Stop();  // SIGTERM, as a desktop session ending sends
  EXPECT_FALSE(game_->Running());
  EXPECT_TRUE(std::filesystem::exists(data_ / "SaveGame" / "data.bin")) << GameOutput();
}

}  // namespace

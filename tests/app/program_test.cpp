// Runs the real program the way a player or CI would.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "e2e/picture_checks.h"
#include "engine/core/atomic_file.h"
#include "engine/render/image.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using Outcome = testing_support::ProgramOutcome;

// A run that hangs is stopped after two minutes and reads as exit code 124.
Outcome RunGame(const std::string& arguments, const std::string& environment = "") {
  // The caller's variables come before the audio driver, and env lets the last assignment of a
  // name win, so a test can change anything but the dummy audio. Both strings go into the command
  // line as they are.
  return testing_support::RunProgram("env " + environment +
                                     " SDL_AUDIODRIVER=dummy timeout 120 " SPLASHFALL_BINARY_DIR
                                     "/src/app/splashfall " +
                                     arguments);
}

TEST(ProgramTest, HeadlessFastRunReportsItsFrames) {
  testing_support::TempDir data;
  Outcome run =
      RunGame("--headless --fast --seconds 30 --report --data-dir " + data.path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Other output may come before the report, so parsing starts at the first brace. Nothing but
  // white space may follow it, since the parser rejects trailing text.
  auto begin = run.output.find('{');
  ASSERT_NE(begin, std::string::npos) << run.output;
  nlohmann::json report = nlohmann::json::parse(run.output.substr(begin));
  // 900 frames over 30 seconds of game time means a fixed step of 1/30 second in a fast run,
  // whatever the speed of the machine.
  EXPECT_EQ(report["frames"], 900);
  EXPECT_NEAR(report["game_seconds"].get<double>(), 30.0, 1e-3);
  for (const char* key : {"mean", "p99", "max"}) {
    EXPECT_TRUE(report["frame_cpu_ms"][key].is_number()) << key;
  }
  EXPECT_TRUE(std::filesystem::exists(data.path() / "logs" / "splashfall.log"));
}

// A quit that cannot save (here the save folder's place is taken by a file, as a full or
// read-only disk would refuse it) must not look like a clean exit.
TEST(ProgramTest, AQuitThatCannotSaveSaysSoAndFails) {
  testing_support::TempDir data;
  // A file with the folder's name keeps the folder from being created. Unlike removed permissions,
  // this also works when the tests run as a user who may write anywhere.
  std::ofstream(data / "SaveGame") << "in the way";
  Outcome run = RunGame("--headless --fast --seconds 2 --data-dir " + data.path().string());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("splashfall: the progress could not be saved to "), std::string::npos)
      << run.output;
  // The program must report the failure and leave the obstacle alone, not delete it to make room.
  EXPECT_EQ(engine::ReadTextFile(data / "SaveGame"), "in the way");
}

// Exit code 2 stands for a command line that asks for something impossible, be it an unknown
// option or an unknown scene. Exit code 1 stands for a proper request that failed while it was
// carried out.
TEST(ProgramTest, ExitCodesTellUsageFromFatalErrors) {
  testing_support::TempDir data;
  std::string dir = " --data-dir " + data.path().string();
  Outcome bad = RunGame("--frobnicate" + dir);
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("unknown option '--frobnicate'"), std::string::npos);
  EXPECT_NE(bad.output.find("Usage:"), std::string::npos);

  Outcome unknownScene = RunGame("--headless --seconds 0 --scene Nowhere" + dir);
  EXPECT_EQ(unknownScene.exitCode, 2);
  EXPECT_NE(unknownScene.output.find("no scene named 'Nowhere'"), std::string::npos);

  // The temporary data folder doubles as the content folder. It exists but holds none of the
  // game's content, so loading has to fail.
  Outcome brokenContent =
      RunGame("--headless --seconds 0" + dir, "SPLASHFALL_CONTENT_DIR=" + data.path().string());
  EXPECT_EQ(brokenContent.exitCode, 1);
  EXPECT_NE(brokenContent.output.find("content error"), std::string::npos) << brokenContent.output;

  EXPECT_EQ(RunGame("--help").exitCode, 0);
  EXPECT_NE(RunGame("--version").output.find("splashfall "), std::string::npos);
}

TEST(ProgramTest, HeadlessScreenshotIsAPictureOfThePark) {
  testing_support::TempDir data;
  const auto shot = data / "park.png";
  // A returning player: the consent form was answered, so nothing covers the park.
  Outcome run = RunGame("--headless --fast --seconds 3 --screenshot " + shot.string() +
                            " --data-dir " + data.path().string(),
                        "SPLASHFALL_ADS_CONSENT=granted");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The window size is not given, so the picture must have the default 540 by 960.
  engine::render::Image picture;
  ASSERT_TRUE(engine::render::LoadPng(shot, picture)) << run.output;
  EXPECT_EQ(picture.width, 540);
  EXPECT_EQ(picture.height, 960);
  // Gives the picture checks a pixel as three plain integers, leaving out alpha. It refers to the
  // picture above, which must outlive it.
  auto at = [&](int x, int y) {
    const engine::render::Rgba8 p = picture.At(x, y);
    return glm::ivec3(p.r, p.g, p.b);
  };
  // The checks ask for a share of water and a number of colours instead of comparing with a stored
  // picture, so they hold for any reasonable view of the park and still catch a blank one.
  EXPECT_GT(e2e::WaterShare(picture.width, picture.height, at), 0.05) << "the pool is in view";
  EXPECT_GT(e2e::DistinctColours(picture.width, picture.height, at), 40u)
      << "a park, not a flat colour";
}

TEST(ProgramTest, ScreenshotTakesTheWindowSizeAndComesAtTheEndWhenAskedForLater) {
  testing_support::TempDir data;
  const auto shot = data / "small.png";
  // The picture is asked for at 100 seconds but the run ends after 1, so it has to be taken on the
  // way out instead of being skipped. The size is half the default each way, which shows that
  // --window also applies without a window.
  Outcome run = RunGame("--headless --fast --seconds 1 --window 270x480 --screenshot " +
                        shot.string() + " --screenshot-at 100 --data-dir " + data.path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  engine::render::Image picture;
  ASSERT_TRUE(engine::render::LoadPng(shot, picture));
  EXPECT_EQ(picture.width, 270);
  EXPECT_EQ(picture.height, 480);
}

TEST(ProgramTest, AHeadlessRunAskedOnlyForAPictureEndsOnceItIsTaken) {
  testing_support::TempDir data;
  const auto shot = data / "gallery.png";
  // No --seconds: without the picture ending the run, nothing would ever stop it.
  Outcome run = RunGame("--scene gallery --headless --screenshot " + shot.string() +
                        " --screenshot-at 1 --report --data-dir " + data.path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  // Looks for a brace at the end of a line, which is how the report opens, so a brace inside an
  // earlier line of output is passed over.
  auto begin = run.output.find("{\n");
  ASSERT_NE(begin, std::string::npos) << run.output;
  nlohmann::json report = nlohmann::json::parse(run.output.substr(begin));
  // The game time has to match the moment of the picture, which shows that the run ended because
  // of it and was not stopped by the time limit.
  EXPECT_NEAR(report["game_seconds"].get<double>(), 1.0, 0.1);
}

TEST(ProgramTest, AScreenshotThatCannotBeWrittenIsAFatalError) {
  testing_support::TempDir data;
  // The parent folders do not exist and the program is not expected to create them, so writing the
  // file fails.
  Outcome run = RunGame("--headless --fast --seconds 1 --screenshot " +
                        (data / "no" / "such" / "folder" / "p.png").string() + " --data-dir " +
                        data.path().string());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("cannot write the screenshot"), std::string::npos) << run.output;
  // The failed picture must not cut the shutdown short: the save still has to reach the disk
  // although the exit code is 1.
  EXPECT_TRUE(std::filesystem::exists(data / "SaveGame" / "data.bin")) << "progress still saved";
}

TEST(ProgramTest, AWindowWithoutADisplayIsAFatalErrorThatSaysSo) {
  testing_support::TempDir data;
  // Setting the variables to nothing hides any display of the machine running the test and forces
  // no video driver, so the outcome is the same on a desktop and on a server.
  Outcome run = RunGame("--seconds 1 --data-dir " + data.path().string(),
                        "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
  // The message must also name the option that lets the program run without a display.
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

}  // namespace

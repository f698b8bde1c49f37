#pragma once
// A test fixture that runs the real game in a window of its own X server. StartGame skips
// the test (with the reason) when Xvfb cannot start, and fails it when no window appears;
// callers check IsSkipped() / HasFatalFailure() before going on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/support/child_process.h"
#include "e2e/support/poll_until.h"
#include "e2e/support/x_window.h"
#include "e2e/support/xvfb_server.h"
#include "support/temp_dir.h"

namespace e2e {

class GameWindowTest : public ::testing::Test {
 protected:
  // `environment` is set for the game on top of the display and the silent audio driver.
  void StartGame(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment = {}) {
    using namespace std::chrono_literals;
    std::string error;
    server_ = XvfbServer::Start(error);
    if (!server_) {
      GTEST_SKIP() << "Xvfb could not start, so the real-window tests cannot run: " << error;
    }
    const std::string binary = SPLASHFALL_BINARY_DIR "/src/app/splashfall";
    ASSERT_TRUE(std::filesystem::exists(binary)) << binary << " is not built";
    ChildProcess::Options options;
    options.arguments = {binary, "--data-dir", data_.path().string()};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    options.environment = environment;
    options.environment["DISPLAY"] = server_->display();
    options.environment["SDL_AUDIODRIVER"] = "dummy";
    options.output = data_ / "game.out";
    game_ = ChildProcess::Start(options, error);
    ASSERT_TRUE(game_) << error;
    window_ =
        XWindow::Find(server_->display(), "Splashfall", 30s, [this] { return game_->Running(); });
    ASSERT_TRUE(window_) << "no window appeared; the game said:\n" << GameOutput();
  }

  void TearDown() override {
    game_.reset();  // the game before its X server
    server_.reset();
  }

  bool Click(glm::ivec2 point) const {
    return window_->MoveTo(point) && window_->Press() && window_->Release();
  }

  // Clicks `point` until a picture `shows` what the click brings (within a second of each
  // click), for buttons that do nothing until, say, an ad has loaded.
  bool ClickUntilShown(glm::ivec2 point, const std::function<bool(const Picture&)>& shows,
                       std::chrono::milliseconds timeout, std::chrono::milliseconds interval) {
    using namespace std::chrono_literals;
    return PollUntil(
        [&] {
          if (!Click(point)) {
            return false;
          }
          std::optional<Picture> after = window_->CaptureUntil(shows, 1s);
          return after && shows(*after);
        },
        timeout, interval);
  }

  std::string GameOutput() const {
    std::ifstream in(data_ / "game.out");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testing_support::TempDir data_;
  std::optional<XvfbServer> server_;
  std::optional<ChildProcess> game_;
  std::optional<XWindow> window_;
};

}  // namespace e2e

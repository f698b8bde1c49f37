// A script played in a real window: its taps reach the gallery's button through the same
// input path as the X server's pointer, its dump describes the window, and the game ends
// on its own after the last step.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/support/game_window_test.h"
#include "e2e/support/poll_until.h"
#include "engine/core/atomic_file.h"

namespace {

using namespace std::chrono_literals;

class ScriptWindowTest : public e2e::GameWindowTest {};

TEST_F(ScriptWindowTest, TapsInAWindowAndDumpsItsUi) {
  const auto script = data_ / "taps.txt";
  const auto dump = data_ / "ui.json";
  std::ofstream(script) << "at 0.5 tap \"Tap Button\"\n"
                           "at 1.0 tap \"Tap Button\"\n"
                           "at 1.5 tap \"Tap Button\"\n"
                           "at 2.0 dump-ui "
                        << dump.string() << "\n";
  StartGame({"--scene", "gallery", "--window", "360x640", "--script", script.string()});
  if (IsSkipped() || HasFatalFailure()) {
    return;
  }
  ASSERT_TRUE(e2e::PollUntil([this] { return !game_->Running(); }, 60s))
      << "the run did not end after its last step; the game said:\n"
      << GameOutput();
  std::optional<std::string> text = engine::ReadTextFile(dump);
  ASSERT_TRUE(text) << GameOutput();
  nlohmann::json ui = nlohmann::json::parse(*text);
  EXPECT_EQ(ui["window"], nlohmann::json::array({360, 640}));
  bool counted = false;
  for (const nlohmann::json& node : ui["nodes"]) {
    counted = counted || node.value("text", "") == "Clicks: 3";
  }
  EXPECT_TRUE(counted) << ui.dump(1);
}

}  // namespace

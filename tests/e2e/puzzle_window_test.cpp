// The word puzzle played in a real window: the game opens the puzzle from the park and
// starts level 1 by its own script, then the X server's pointer drags across the wheel's
// letters T, E and A, and TEA's tiles turn the pack's blue on screen. Where the letters sit
// comes from the game's own UI dump, taken in the window once the level is up.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/support/game_window_test.h"
#include "engine/core/atomic_file.h"
#include "support/ui_dump.h"

namespace {

using namespace std::chrono_literals;

std::optional<glm::ivec2> Centre(const nlohmann::json& dump, const std::string& suffix) {
  const nlohmann::json* node = testing_support::DumpNode(dump, suffix);
  if (node == nullptr) {
    return std::nullopt;
  }
  const nlohmann::json& r = (*node)["rect"];
  return glm::ivec2(static_cast<int>(r[0].get<double>() + r[2].get<double>() / 2),
                    static_cast<int>(r[1].get<double>() + r[3].get<double>() / 2));
}

class PuzzleWindowTest : public e2e::GameWindowTest {};

TEST_F(PuzzleWindowTest, DraggingTheMouseAcrossTheWheelSpellsAWordOnTheBoard) {
  const std::filesystem::path layout = data_ / "layout.json";
  const std::filesystem::path script = data_ / "open_puzzle.txt";
  std::ofstream(script) << "at 1.0 tap slidePuzzleBtn\nat 1.6 tap playButton\nat 3.0 dump-ui "
                        << layout.string() << "\n";
  StartGame({"--window", "540x960", "--seed", "5", "--seconds", "90", "--script", script.string()},
            {{"SPLASHFALL_ADS_CONSENT", "granted"}});
  if (IsSkipped() || HasFatalFailure()) {
    return;
  }
  nlohmann::json dump;
  ASSERT_TRUE(e2e::PollUntil(
      [&] {
        dump = nlohmann::json::parse(engine::ReadTextFile(layout).value_or(""), nullptr, false);
        return dump.is_object();
      },
      30s, 100ms))
      << GameOutput();
  // Level 1's letters are EKTA: letter_2, letter_0, letter_3 spell TEA, whose last tile is
  // the grid's cell at row 3, column 3 (no other word covers it).
  std::vector<glm::ivec2> path;
  for (int i : {2, 0, 3}) {
    const auto centre = Centre(dump, "/LetterWheel/letter_" + std::to_string(i));
    ASSERT_TRUE(centre) << dump.dump(1);
    path.push_back(*centre);
  }
  const auto cell = Centre(dump, "/wordBoardGrid/board_container/cell_3_3");
  ASSERT_TRUE(cell) << dump.dump(1);

  // The pack's blue (0.20, 0.62, 0.93): of a selected letter's disc and of a found tile.
  auto isBlue = [](glm::ivec3 c) { return c.b > 190 && c.r < 110 && c.g > 120 && c.g < 200; };
  auto selected = [&](glm::ivec2 letter) {
    return window_->CaptureUntil(
        [&](const e2e::Picture& p) { return isBlue(p.At(letter + glm::ivec2(0, 28))); }, 5s);
  };
  ASSERT_TRUE(window_->MoveTo(path[0]));
  ASSERT_TRUE(window_->Press());
  ASSERT_TRUE(selected(path[0])) << GameOutput();
  for (size_t i = 1; i < path.size(); ++i) {
    ASSERT_TRUE(window_->MoveTo((path[i - 1] + path[i]) / 2));
    ASSERT_TRUE(window_->MoveTo(path[i]));
    ASSERT_TRUE(selected(path[i])) << "letter " << i << " was not selected:\n" << GameOutput();
  }
  ASSERT_TRUE(window_->Release());

  const glm::ivec2 inside = *cell + glm::ivec2(-20, 20);
  std::optional<e2e::Picture> shot =
      window_->CaptureUntil([&](const e2e::Picture& p) { return isBlue(p.At(inside)); }, 10s);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(isBlue(shot->At(inside)))
      << "the tile shows " << e2e::Describe(shot->At(inside)) << "; the game said:\n"
      << GameOutput();
}

}  // namespace

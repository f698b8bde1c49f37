// The letter wheel played in a real window: the X server's pointer presses on the wheel and
// drags across its letters, and the crossword's tiles of the spelled word turn the pack's
// colour on screen. Where the letters sit comes from a headless run with the same seed,
// which scrambles them the same way.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/support/game_window_test.h"
#include "engine/core/atomic_file.h"
#include "support/run_program.h"
#include "support/ui_dump.h"

namespace {

using namespace std::chrono_literals;

// The centre of a node's window rectangle in a UI dump.
std::optional<glm::ivec2> Centre(const nlohmann::json& dump, const std::string& suffix) {
  const nlohmann::json* node = testing_support::DumpNode(dump, suffix);
  if (node == nullptr) {
    return std::nullopt;
  }
  const nlohmann::json& r = (*node)["rect"];
  return glm::ivec2(static_cast<int>(r[0].get<double>() + r[2].get<double>() / 2),
                    static_cast<int>(r[1].get<double>() + r[3].get<double>() / 2));
}

class PuzzleLabWindowTest : public e2e::GameWindowTest {
 protected:
  static constexpr const char* kSeed = "5";

  // The layout the lab starts with, from a headless run of the same seed.
  nlohmann::json HeadlessLayout() {
    const auto dump = data_ / "layout.json";
    const testing_support::ProgramOutcome run = testing_support::RunProgram(
        "env SDL_AUDIODRIVER=dummy timeout 60 " SPLASHFALL_BINARY_DIR
        "/src/app/splashfall --headless --fast --scene puzzle_lab --window 540x960 --seconds 1 "
        "--seed " +
        std::string(kSeed) + " --data-dir " + (data_ / "headless").string() + " --dump-ui " +
        dump.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return nlohmann::json::parse(engine::ReadTextFile(dump).value_or("{}"), nullptr, false);
  }
};

TEST_F(PuzzleLabWindowTest, DraggingAcrossTheLettersRevealsTheWordOnTheBoard) {
  const nlohmann::json layout = HeadlessLayout();
  std::vector<glm::ivec2> path;
  for (int i = 0; i < 5; ++i) {  // E A R T H, the grid level's wheel in order
    const auto centre = Centre(layout, "/LetterWheel/letter_" + std::to_string(i));
    ASSERT_TRUE(centre) << layout.dump(1);
    path.push_back(*centre);
  }
  const auto corner = Centre(layout, "/board_container/cell_0_0");
  const auto rest = Centre(layout, "/Puzzle Lab Canvas/Header");
  ASSERT_TRUE(corner && rest);

  StartGame({"--scene", "puzzle_lab", "--window", "540x960", "--seed", kSeed, "--seconds", "60"});
  if (IsSkipped() || HasFatalFailure()) {
    return;
  }
  ASSERT_EQ(window_->Size(), glm::ivec2(540, 960));
  ASSERT_TRUE(window_->MoveTo(*rest));
  // The blank tile at the top left is the light tile colour until its word is found.
  auto isBlank = [&](const e2e::Picture& p) { return p.At(*corner).g > 200; };
  ASSERT_TRUE(window_->CaptureUntil(isBlank, 20s)) << GameOutput();

  // Coral is the sample grid's pack colour: of a selected letter's disc and a found tile.
  auto isCoral = [](glm::ivec3 c) { return c.r > 200 && c.g < 150 && c.b < 120; };
  // A selected letter's disc shows below its letter; the game has taken the move in once
  // it shows, so the next move is not folded into the same frame.
  auto selected = [&](glm::ivec2 letter) {
    return window_->CaptureUntil(
        [&](const e2e::Picture& p) { return isCoral(p.At(letter + glm::ivec2(0, 30))); }, 5s);
  };
  ASSERT_TRUE(window_->MoveTo(path[0]));
  ASSERT_TRUE(window_->Press());
  ASSERT_TRUE(selected(path[0]));
  for (size_t i = 1; i < path.size(); ++i) {
    // Through the middle of each chord, as a finger moves, not a jump from letter to letter.
    ASSERT_TRUE(window_->MoveTo((path[i - 1] + path[i]) / 2));
    ASSERT_TRUE(window_->MoveTo(path[i]));
    std::optional<e2e::Picture> shot = selected(path[i]);
    ASSERT_TRUE(shot && isCoral(shot->At(path[i] + glm::ivec2(0, 30))))
        << "letter " << i << " was not selected; the game said:\n"
        << GameOutput();
  }
  ASSERT_TRUE(window_->Release());

  // The found tile's letter sits in its middle and a coin may sit top right, so look near
  // its bottom-left corner (the tile is 90 pixels wide in this window).
  const glm::ivec2 inside = *corner + glm::ivec2(-34, 34);
  auto isFound = [&](const e2e::Picture& p) { return isCoral(p.At(inside)); };
  std::optional<e2e::Picture> shot = window_->CaptureUntil(isFound, 10s);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(isFound(*shot)) << "the corner tile shows " << e2e::Describe(shot->At(inside))
                              << "; the game said:\n"
                              << GameOutput();
}

}  // namespace

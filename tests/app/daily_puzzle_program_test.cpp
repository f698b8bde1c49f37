// The daily puzzle through the program: the home screen's "Daily puzzle" button opens the
// game screen on today's level, the one the generator makes for the local date.
#include <chrono>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "puzzle/data/catalogue_reader.h"
#include "puzzle/data/category_level_datas.h"
#include "puzzle/game/daily_puzzle.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/ui_dump.h"

namespace {

using Lexigrid::CalendarDate;
using testing_support::DumpText;

constexpr const char* kCanvas = "/Puzzle Canvas/";
constexpr const char* kWheel = "/Puzzle Canvas/Screens/game/LetterWheel/";

// A missing file reads as an empty string, and the false argument turns off parse exceptions. A
// dump that was never written thus gives a discarded JSON value, and the test fails at its checks
// instead of throwing.
nlohmann::json ReadDump(const std::string& file) {
  return nlohmann::json::parse(engine::ReadTextFile(file).value_or(""), nullptr, false);
}

CalendarDate Today() {
  return CalendarDate::Local(std::chrono::system_clock::now());
}

// Builds the expected level in the test process from the catalogue in the source tree. The
// category level data is created on the pack infos before Make is given them, so keep that order.
// A catalogue that cannot be read records a failure and returns null, which the caller must check.
std::shared_ptr<Lexigrid::LevelData> ShippedDailyLevel(const CalendarDate& date) {
  std::string error;
  auto catalogue = Lexigrid::CatalogueReader::Read(
      std::string(SPLASHFALL_SOURCE_DIR) + "/content/puzzle/catalogue.json", error);
  if (!catalogue) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  Lexigrid::CreateCategoryLevelDatas(catalogue->packInfos);
  return Lexigrid::DailyPuzzle::Make(catalogue->packInfos, date);
}

TEST(DailyPuzzleProgramTest, TheHomeScreensDailyButtonOpensTodaysLevel) {
  testing_support::TempDir data;
  const auto dump = [&](const std::string& name) { return (data / (name + ".json")).string(); };
  const auto file = data / "script.txt";
  // The stream is a temporary, so the script is flushed and closed at the end of this statement,
  // before the program is started to read it.
  std::ofstream(file) << "at 1.0 tap slidePuzzleBtn\n"
                         "at 1.8 dump-ui " +
                             dump("home") +
                             "\n"
                             "at 2.0 tap dailyButton\n"
                             "at 2.8 dump-ui " +
                             dump("game") + "\n";
  // The date is taken on both sides of the run. If both agree, the program saw that date too; if
  // midnight fell between, the expected level is unknown and the test is skipped.
  const CalendarDate before = Today();
  const testing_support::ProgramOutcome run = testing_support::RunProgram(
      "env SDL_AUDIODRIVER=dummy SPLASHFALL_ADS_CONSENT=granted timeout 120 " SPLASHFALL_BINARY_DIR
      "/src/app/splashfall --headless --fast --seed 3 --data-dir " +
      data.path().string() + " --seconds 3.2 --script " + file.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  if (!(Today() == before)) {
    GTEST_SKIP() << "the date changed while the program ran";
  }

  const nlohmann::json home = ReadDump(dump("home"));
  EXPECT_EQ(DumpText(home, "main/dailyButton/dailyButtonText"), "Daily puzzle");

  const auto level = ShippedDailyLevel(before);
  ASSERT_TRUE(level);
  const nlohmann::json game = ReadDump(dump("game"));
  EXPECT_EQ(DumpText(game, std::string(kCanvas) + "TopBar/topBarLevelText"),
            "Daily " + before.Key());
  const std::string& letters = level->Letters();
  // The wheel must show the letters in the level's own order, one per node: letter_0 holds the
  // first, letter_1 the second.
  for (size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(DumpText(game, std::string(kWheel) + "letter_" + std::to_string(i) + "/letterText"),
              letters.substr(i, 1));
  }
}

}  // namespace

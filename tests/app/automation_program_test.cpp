// The program driven by scripts and inspected by UI dumps, as tools outside the game use
// it, and runs replayed from a seed.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using Outcome = testing_support::ProgramOutcome;

// A run that hangs is stopped after two minutes and reads as exit code 124.
Outcome RunGame(const std::string& arguments) {
  // The arguments are appended as they stand, so callers put the spaces between options
  // themselves, and dataDir() starts with one for that reason.
  return testing_support::RunProgram("env SDL_AUDIODRIVER=dummy timeout 120 " SPLASHFALL_BINARY_DIR
                                     "/src/app/splashfall " +
                                     arguments);
}

// The --report object in a run's output, which may go on with messages after it.
nlohmann::json ReportIn(const std::string& output) {
  // The report's outer braces stand at the start of a line while nested ones are indented, so the
  // first closing brace right after a line break ends the whole object. If no start is found, the
  // second search starts past the end and finds nothing either.
  auto begin = output.find("{\n");
  auto end = output.find("\n}", begin);
  if (begin == std::string::npos || end == std::string::npos) {
    // This gives a null JSON value, which the callers' is_object() checks turn into a failure that
    // prints the output.
    return {};
  }
  // The 2 takes in the line break and the brace: with begin 10 and end 50, 42 characters are cut,
  // the last being the brace at 51.
  return nlohmann::json::parse(output.substr(begin, end + 2 - begin));
}

// GoogleTest makes a new fixture for each test, so scripts, dumps and saved games do not pass from
// one test to the next, while several runs inside one test share the folder unless they bring
// their own.
class AutomationProgramTest : public ::testing::Test {
 protected:
  std::string Script(const std::string& text) {
    const auto file = data / "script.txt";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the program starts. A second call in the same test overwrites the first script.
    std::ofstream(file) << text;
    return file.string();
  }
  // A file that cannot be read gives null JSON, for the caller to check with is_object();
  // malformed text makes parse throw, which fails the test.
  nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::optional<std::string> text = engine::ReadTextFile(file);
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
  }
  std::string dataDir() { return " --data-dir " + data.path().string(); }

  testing_support::TempDir data;
};

// Returns the first match, as a pointer into the dump, so the dump must outlive it. Check that the
// dump is an object before calling: on a const value, [] needs the key to exist.
const nlohmann::json* NodeNamed(const nlohmann::json& dump, const std::string& name) {
  for (const nlohmann::json& node : dump["nodes"]) {
    if (node["name"] == name) {
      return &node;
    }
  }
  return nullptr;
}

TEST_F(AutomationProgramTest, AScriptTapsTheGalleryCounterThreeTimesAndTheDumpShowsIt) {
  const auto dump = data / "ui.json";
  // A node name with a space in it has to be quoted, and the line that starts with # must be
  // skipped by the parser.
  std::string script = Script(
      "# the gallery's counting button, three times\n"
      "at 0.5 tap \"Tap Button\"\n"
      "at 1.0 tap \"Tap Button\"\n"
      "at 1.5 tap \"Tap Button\"\n"
      "at 2.0 dump-ui " +
      dump.string() + "\n");
  Outcome run =
      RunGame("--scene gallery --headless --fast --report --script " + script + dataDir());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  nlohmann::json ui = ReadJson(dump);
  ASSERT_TRUE(ui.is_object()) << run.output;
  EXPECT_NEAR(ui["time"].get<double>(), 2.0, 1e-3);
  EXPECT_EQ(ui["window"], nlohmann::json::array({540, 960}));
  bool counted = false;
  for (const nlohmann::json& node : ui["nodes"]) {
    // Not every node has a text, so value() with a default is used where [] would need the key.
    // The whole tree is searched because the count need not stand in the button's own node.
    counted = counted || node.value("text", "") == "Clicks: 3";
  }
  EXPECT_TRUE(counted) << ui.dump(1);
  const nlohmann::json* button = NodeNamed(ui, "Tap Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ((*button)["interactable"], true);
  EXPECT_EQ((*button)["canvas"], "Gallery Canvas");
  // The run ends with the script's last step, a frame or two later.
  nlohmann::json report = ReportIn(run.output);
  ASSERT_TRUE(report.is_object()) << run.output;
  EXPECT_NEAR(report["game_seconds"].get<double>(), 2.0, 0.1);
}

TEST_F(AutomationProgramTest, DumpUiWritesTheTreeAtTheAskedTimeOrAtTheEnd) {
  for (const std::string at : {"", "1.5"}) {
    // Each round writes to its own file, ui.json and then ui1.5.json, so the second cannot pass by
    // reading the first one's dump.
    const auto dump = data / ("ui" + at + ".json");
    Outcome run = RunGame("--scene gallery --headless --fast --seconds 3 --dump-ui " +
                          dump.string() + (at.empty() ? "" : " --dump-ui-at " + at) + dataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    nlohmann::json ui = ReadJson(dump);
    ASSERT_TRUE(ui.is_object()) << run.output;
    // With no time asked for, the dump comes at the end of the 3 seconds; with 1.5 it is taken
    // midway while the run goes on.
    EXPECT_NEAR(ui["time"].get<double>(), at.empty() ? 3.0 : 1.5, 1e-3);
    const nlohmann::json* counter = NodeNamed(ui, "Tap Button");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ((*counter)["path"], "/Gallery Canvas/Page/Buttons & toggles/Tap Button");
    EXPECT_EQ((*counter)["rect"].size(), 4u);
  }
}

// The second step goes back from 1 to 0.5. Exit code 2 stands for a script refused before the run,
// where a step that fails during the run gives 1, as the next test shows.
TEST_F(AutomationProgramTest, AScriptThatDoesNotParseIsRefusedBeforeTheFirstFrame) {
  std::string script = Script("at 1 tap 10 10\nat 0.5 key back\n");
  Outcome run = RunGame("--scene gallery --headless --report --script " + script + dataDir());
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("script " + script +
                            ": line 2: time 0.5 comes before the "
                            "previous step's 1"),
            std::string::npos)
      << run.output;
  // The report was asked for, so its missing frame count shows that the program stopped before it
  // had a run to report on.
  EXPECT_EQ(run.output.find("\"frames\""), std::string::npos) << "no frame was run";

  Outcome missing = RunGame("--headless --script " + (data / "none.txt").string() + dataDir());
  EXPECT_EQ(missing.exitCode, 2) << missing.output;
  EXPECT_NE(missing.output.find("cannot read the script"), std::string::npos) << missing.output;
}

// The last step at 30 is there to be missed: if the failure at 0.5 did not end the run, game time
// would go on far beyond the 1.0 checked below.
TEST_F(AutomationProgramTest, AStepWhoseNodeIsMissingEndsTheRun) {
  std::string script = Script(
      "at 0.2 tap \"Tap Button\"\nat 0.5 tap upgradeSpeedBtn\n"
      "at 30 key back\n");
  Outcome run =
      RunGame("--scene gallery --headless --fast --report --script " + script + dataDir());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("script " + script +
                            ": line 2 (at 0.5): no visible node named 'upgradeSpeedBtn'"),
            std::string::npos)
      << run.output;
  nlohmann::json report = ReportIn(run.output);
  ASSERT_TRUE(report.is_object()) << run.output;
  EXPECT_LT(report["game_seconds"].get<double>(), 1.0) << "ended at the failed step";
}

TEST_F(AutomationProgramTest, AScriptTakesScreenshotsHeadless) {
  const auto shot = data / "shot.png";
  std::string script = Script("at 0.5 screenshot " + shot.string() + "\n");
  Outcome run = RunGame("--scene gallery --headless --fast --script " + script + dataDir());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot)) << run.output;
}

// The park's figures of a run, without the ones that measure the machine.
nlohmann::json ParkFigures(const Outcome& run) {
  // A failed run gives null, which has no customer_looks, so the caller's first check stops the
  // test before two failed runs could compare as equal.
  nlohmann::json report = ReportIn(run.output);
  if (run.exitCode != 0 || !report.is_object()) {
    return {};
  }
  // These three depend on the machine and its load, so they differ between two runs of the same
  // seed and have to go before the reports are compared whole.
  report.erase("real_seconds");
  report.erase("frame_cpu_ms");
  report.erase("main_thread_cpu_seconds");
  return report;
}

TEST_F(AutomationProgramTest, TheSameSeedReplaysTheSameRunAndAnotherSeedDiffers) {
  auto run = [this](const std::string& seed) {
    // Each run starts from an empty folder; progress saved by an earlier one would change the play
    // even with the same seed.
    testing_support::TempDir fresh;
    return RunGame("--headless --fast --seconds 30 --report --seed " + seed + " --data-dir " +
                   fresh.path().string());
  };
  Outcome first = run("7");
  nlohmann::json figures = ParkFigures(first);
  ASSERT_TRUE(figures.contains("customer_looks")) << first.output;
  EXPECT_GT(figures["customers_spawned"].get<int>(), 5) << "enough customers to tell apart";
  EXPECT_EQ(ParkFigures(run("7")), figures);
  EXPECT_NE(ParkFigures(run("8"))["customer_looks"], figures["customer_looks"]);
}

TEST_F(AutomationProgramTest, TheLogNamesTheSeed) {
  // Zero seconds of play are enough, since the seed has to be in the log even when no game time
  // passes.
  Outcome given = RunGame("--headless --seconds 0 --seed 4242" + dataDir());
  ASSERT_EQ(given.exitCode, 0) << given.output;
  EXPECT_NE(given.output.find("random seed 4242"), std::string::npos) << given.output;
  Outcome clock = RunGame("--headless --seconds 0" + dataDir());
  EXPECT_NE(clock.output.find("(from the clock)"), std::string::npos) << clock.output;
}

TEST_F(AutomationProgramTest, AHeadlessPictureWithoutAnyTimeEndsTheRunOnceTaken) {
  const auto shot = data / "gallery.png";
  // No --seconds, no --screenshot-at: the run used to go on for ever.
  Outcome run = RunGame("--headless --scene gallery --screenshot " + shot.string() + dataDir());
  // A run that does not end by itself is stopped by the timeout and comes back as 124, so this
  // check is what catches it.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace

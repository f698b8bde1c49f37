#pragma once
// The game program run as a player or a tool runs it — headless, fast, on a data folder of
// its own — driven by scripts and read back from its UI dumps.
//
//   Outcome run = Run("SPLASHFALL_ADS_CONSENT=granted", "--script " + Script("buy", steps));
//   const nlohmann::json ui = ReadDump("after");
//   EXPECT_EQ(DumpText(ui, "/upgradeSpeedBtn/Level"), "Level 2");
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "platform/json_lines.h"
#include "support/json_output.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/ui_dump.h"

namespace testing_support {

class GameProgramTest : public ::testing::Test {
 protected:
  using Outcome = ProgramOutcome;

  // `environment` is a list of NAME=value words; a run that hangs is stopped after two
  // minutes and reads as exit code 124.
  Outcome Run(const std::string& environment, const std::string& arguments) {
    return RunProgram("env SDL_AUDIODRIVER=dummy " + environment +
                      " timeout 120 " SPLASHFALL_BINARY_DIR
                      "/src/app/splashfall --headless --fast --seed 3 --data-dir " +
                      data.path().string() + " " + arguments);
  }
  // Writes a script file named after `name` and gives its path.
  std::string Script(const std::string& name, const std::string& text) {
    const auto file = data / (name + ".txt");
    std::ofstream(file) << text;
    return file.string();
  }
  // Plays `script` for `seconds` of game time; `arguments` are any further options.
  Outcome PlayFor(const std::string& environment, const std::string& script, double seconds,
                  const std::string& arguments = "") {
    return Run(environment, arguments + " --seconds " + std::to_string(seconds) + " --script " +
                                Script("script", script));
  }
  std::string Dump(const std::string& name) const { return (data / (name + ".json")).string(); }
  // A script line that writes the UI dump `name` at `time` seconds.
  std::string DumpAt(double time, const std::string& name) const {
    return "at " + std::to_string(time) + " dump-ui " + Dump(name) + "\n";
  }
  nlohmann::json ReadJson(const std::filesystem::path& file) const { return ReadJsonFile(file); }
  nlohmann::json ReadDump(const std::string& name) const { return ReadJson(Dump(name)); }
  std::vector<std::string> SentToA() const {
    return EventNames(data / "analytics" / "attribution_a.jsonl");
  }

  TempDir data;
};

}  // namespace testing_support

#pragma once
// The program's test-automation options on a loop: `--script` (played by the engine's
// ScriptPlayer), `--autoplay` (the bot), `--dump-ui` with `--dump-ui-at`, and `--seed`. The game
// runner asks it after every frame whether the run is over and, at the end, for the last dump.
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/autoplay.h"
#include "app/command_line.h"
#include "engine/automation/input_script.h"
#include "engine/core/loop.h"

namespace app {

class Automation {
 public:
  Automation(const Options& options, engine::Loop& loop);

  // Reads the script before the first frame; false, with "script FILE: line N: reason",
  // when it does not parse.
  bool Load(std::string& error);
  // Seeds every random choice of the run with --seed, or the clock, and logs which.
  void Seed();
  // Hands the script to the player, and the game to the bot, once the first scene is loading.
  void Start();
  // After every frame: writes the UI dump when --dump-ui-at is reached.
  void AfterFrame();

  bool hasScript() const { return options_.script.has_value(); }
  // Whether the script takes pictures, so headless runs must draw.
  bool takesPictures() const;
  // The script has played to its end, or failed.
  bool scriptFinished() const;
  bool scriptFailed() const;
  // When a screenshot without its own time is taken: the script's last step, if any.
  std::optional<double> endTime() const;
  // Writes the dump at the end if it is still due; false, with the reason, when the script
  // failed or a dump could not be written.
  bool Finish(std::string& error);

 private:
  bool WriteDump();

  const Options& options_;
  engine::Loop& loop_;
  engine::automation::InputScript script_;
  bool dumped_ = false;
  std::string dumpError_;
  std::unique_ptr<autoplay::Autoplay> bot_;
};

}  // namespace app

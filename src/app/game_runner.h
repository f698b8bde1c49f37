#pragma once
// Runs the game: the frame loop at the target frame rate (or flat out with --fast), the
// window's events before every frame, the screenshot, the platform's pause and quit
// notifications at the end, and the run's figures.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/automation.h"
#include "app/command_line.h"
#include "app/presentation.h"
#include "engine/core/frame_time_stats.h"
#include "engine/core/loop.h"
#include "scenes/game_content.h"

namespace app {

class GameRunner {
 public:
  GameRunner(const Options& options, std::shared_ptr<const scenes::GameContent> content);

  // Reads what the run is to play before anything opens; false, with a message, when the
  // script does not parse.
  bool Prepare(std::string& error);
  // Opens the window (or the headless stand-in); false, with a message, when SDL cannot.
  bool Present(std::string& error);
  // Loads the first scene; false (with a message) when the scene is unknown.
  bool Start(std::string& error);
  // Runs frames until the time is up or the game asks to quit.
  void Run();
  // Takes the screenshot now if it was asked for and no frame has taken it yet (the run
  // ended first, or no time was given). False, with a message, when it could not be written.
  bool FinishScreenshot(std::string& error);
  // Writes the UI dump if it is still due; false, with a message, when the script failed
  // or the dump could not be written.
  bool FinishAutomation(std::string& error);
  // Sends the pause and quit notifications; false, with a message, when the game says the
  // player's progress could not be saved (a window also shows it in a message box).
  bool Quit(std::string& error);
  nlohmann::json Report() const;

  engine::Loop& loop() { return loop_; }

 private:
  std::string FirstScene() const;
  float FrameTime() const;
  bool TimeIsUp();
  void StepOneFrame(float dt);
  void RequestScreenshotIfDue(float dt);
  std::optional<double> ScreenshotDue() const;

  Options options_;
  engine::Loop loop_;
  Automation automation_{options_, loop_};
  std::unique_ptr<Presentation> presentation_;  // after the loop: it unwires itself first
  bool screenshotRequested_ = false;
  engine::FrameTimeStats frameCpuMs_;
  double mainThreadCpuSeconds_ = 0.0;  // of Run's frames, sleeping not counted
  double realSeconds_ = 0.0;
};

// Requested from a signal handler: finish the frame, then quit cleanly.
void RequestStop();

}  // namespace app

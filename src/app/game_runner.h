#pragma once
// Runs the game: the frame loop at the target frame rate (or flat out with --fast), the
// platform's pause and quit notifications at the end, and the run's figures.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "engine/core/loop.h"
#include "scenes/game_content.h"

namespace app {

class GameRunner {
 public:
  GameRunner(const Options& options, std::shared_ptr<const scenes::GameContent> content);

  // Loads the first scene; false (with a message) when the scene is unknown.
  bool Start(std::string& error);
  // Runs frames until the time is up or the game asks to quit.
  void Run();
  void Quit();
  nlohmann::json Report() const;

  engine::Loop& loop() { return loop_; }

 private:
  float FrameTime() const;
  bool TimeIsUp() const;
  void StepOneFrame(float dt);

  Options options_;
  engine::Loop loop_;
  std::vector<double> frameCpuMs_;
  double realSeconds_ = 0.0;
};

// Requested from a signal handler: finish the frame, then quit cleanly.
void RequestStop();

}  // namespace app

#pragma once
// The autoplay bot (`--autoplay`): at every decision tick, once its last action has landed,
// it looks at the visible UI and lets the puzzle or the park player choose one press, which
// a UiDriver injects as a player's input. It never calls into the game. Its figures go to
// the run report under "autoplay".
#include <optional>

#include "app/autoplay/autoplay_figures.h"
#include "app/autoplay/park_player.h"
#include "app/autoplay/puzzle_player.h"
#include "engine/automation/ui_driver.h"
#include "engine/core/loop.h"

namespace app::autoplay {

class Autoplay {
 public:
  Autoplay(engine::Loop& loop, const std::filesystem::path& contentFolder);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  const AutoplayFigures& figures() const { return figures_; }
  // Every press it has made was on an interactable node (the driver refused none).
  int refusedPresses() const { return refused_; }

 private:
  void Tick();
  void Perform(const BotAction& action);

  engine::Loop& loop_;
  engine::Loop::HookId hook_;
  engine::automation::UiDriver finger_;
  ParkPlayer park_;
  PuzzlePlayer puzzle_;
  AutoplayFigures figures_;
  double nextTick_ = 0.0;
  int refused_ = 0;
};

}  // namespace app::autoplay

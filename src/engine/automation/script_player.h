#pragma once
// Plays an InputScript into a loop through the same path as real input: taps, drags and
// keys become injected pointer and key events (engine::input::Input), which the event
// system routes exactly as a player's; screenshots go to the render pass and UI dumps are
// UiSnapshots. A service of the loop: `loop.Service<ScriptPlayer>().Play(script)`.
//
// Timing, frame-exact and deterministic: at the end of every frame (after it is drawn, so
// a scene loaded in it has its UI), every step due by then (its time ≤ the frame's unscaled
// end time) is played, in order. Its input lands in the following frames: a tap is a press
// in one frame and a release in the next; a drag of duration D presses in one frame, moves
// along its path over max(1, round(D / frame time)) frames, evenly by distance, and
// releases in the frame after. Input of later steps queues behind earlier input, never
// over it.
//
// Nodes are looked up when their step is played, in a UiSnapshot of that moment. A node
// that is missing or not unique ends the script: `error()` says which step and why.
#include <cstddef>
#include <string>

#include "engine/automation/input_script.h"
#include "engine/core/loop.h"

namespace engine::automation {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(Loop& loop);
  ~ScriptPlayer();
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  void Play(InputScript script);

  // Every step played, its input delivered and its picture written (or the script failed).
  bool finished() const;
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  size_t stepsPlayed() const { return next_; }

 private:
  void PlayDue();
  void PlayStep(const ScriptStep& step);
  // The targets as screen points (y up); false, with error_ set, when a node is not found.
  bool Resolve(const ScriptStep& step, std::vector<glm::vec2>& points);
  void Drag(const std::vector<glm::vec2>& points, double duration);
  void Fail(const ScriptStep& step, const std::string& reason);
  void CheckScreenshot();

  Loop& loop_;
  Loop::HookId hook_;
  InputScript script_;
  size_t next_ = 0;
  bool screenshotAsked_ = false;
  std::string error_;
};

}  // namespace engine::automation

#pragma once
// A script of timed input, as `--script` and the tests give it: one step a line, `#` starts
// a comment, blank lines are skipped, times are seconds of unscaled game time from the start
// and never go down.
//
//   at 1.0 tap 270 480                  a tap at a window point (pixels, origin top left)
//   at 1.5 tap upgradeSpeedBtn          a tap on a node's centre (an absolute path, or a
//                                       name exactly one visible node has)
//   at 2.0 drag 100 800 300 800 0.3     a drag through points, then its duration in seconds
//   at 2.0 drag letter0 letter2 0.5     a drag through nodes' centres
//   at 3.0 key back                     a key pressed and released
//   at 4.0 screenshot out.png           a picture of the next frame drawn
//   at 4.0 dump-ui out.json             the visible UI tree, as --dump-ui writes it
//
// A word with spaces is written in double quotes: `at 1 tap "Tap Button"`. Reading is a pure
// function from text to steps; a line that does not parse gives its number and the reason.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/key_code.h"

namespace engine::automation {

enum class StepKind { Tap, Drag, Key, Screenshot, DumpUi };

// Where a tap or a drag goes: a window point, or a node found when the step is played.
struct StepTarget {
  glm::vec2 point{0.0f};
  std::string node;  // empty: the point
};

struct ScriptStep {
  int line = 0;
  double at = 0.0;
  StepKind kind = StepKind::Tap;
  std::vector<StepTarget> targets;  // one for a tap, two or more for a drag
  double duration = 0.0;            // of a drag
  input::KeyCode key = input::KeyCode::None;
  std::filesystem::path file;  // of a screenshot or a dump
};

struct InputScript {
  std::vector<ScriptStep> steps;
  std::string error;  // "line N: reason"; empty when every line was understood

  // When the last step is due; 0 for an empty script.
  double lastStepTime() const { return steps.empty() ? 0.0 : steps.back().at; }
};

InputScript ParseInputScript(std::string_view text);
// Reads the file and parses it; a file that cannot be read is an error too.
InputScript LoadInputScript(const std::filesystem::path& path);

// "back", "escape", "return" (or "enter"), "space", "backspace", "tab", "delete", "left",
// "right", "up", "down", "a"–"z", "0"–"9"; KeyCode::None for anything else.
input::KeyCode KeyNamed(std::string_view name);

}  // namespace engine::automation

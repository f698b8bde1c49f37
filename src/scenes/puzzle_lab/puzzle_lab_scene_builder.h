#pragma once
// "puzzle_lab", a development aid: the puzzle's board above its letter wheel for sample
// levels, on a canvas of its own (`splashfall --scene puzzle_lab`).

namespace scenes {

inline constexpr const char* kPuzzleLabScene = "puzzle_lab";

void BuildPuzzleLabScene();

}  // namespace scenes

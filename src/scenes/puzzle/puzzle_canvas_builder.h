#pragma once
// Builds the word puzzle into "GameScene": the puzzle canvas from content/ui/puzzle_canvas.json
// (home, pack, level and game screens, the top bar, the popups, the list item templates),
// inactive until the park opens it; the puzzle's managers on an object of their own (save,
// sound, popups, the controller, the coin counter); the park's puzzle button from
// content/ui/puzzle_entry.json; and the upgrade row's puzzle button wired to the entry.
#include "engine/ui/templates/template_library.h"
#include "scenes/game_content.h"

namespace scenes::puzzle {

// False (logged) when the catalogue, the board values or a template cannot be had; the
// park then plays on without its puzzle.
bool BuildPuzzle(const GameContent& content, const engine::ui::TemplateLibrary& library);

}  // namespace scenes::puzzle

#pragma once
// Binds the puzzle's board and wheel components to their templates (content/ui/
// letter_wheel.json, letter_ui.json, selected_letters.json, word_board_cell.json): each
// field is found by its node name and the scene values come from content/puzzle/
// board_wheel.json, colours by their theme names.
//
//   PuzzlePart wheelPart{view, "Lab/LetterWheel", kit, values};
//   Lexigrid::LetterWheel* wheel = BindLetterWheel(wheelPart);   // then Initialize()
#include <string>

#include "engine/ui/kit/widget_kit.h"
#include "engine/ui/templates/template_view.h"
#include "puzzle/ui/letter_wheel.h"
#include "puzzle/ui/selected_letters.h"
#include "puzzle/ui/word_board_grid.h"
#include "puzzle/ui/word_board_list.h"
#include "scenes/puzzle/puzzle_scene_values.h"

namespace scenes::puzzle {

// A part's node in a template instance, and what styles it.
struct PuzzlePart {
  const engine::ui::TemplateView& view;
  std::string path;  // of the part's root node in `view`
  const engine::ui::WidgetKit& kit;
  const PuzzleSceneValues& values;

  // The path of `child` below the part's root.
  std::string At(const std::string& child) const {
    return path.empty() ? child : path + "/" + child;
  }
};

// The wheel on the node, its line on "uiLine" and its letter tile template on
// "letterUITemplate"; null (logged by the view) when a node is missing.
Lexigrid::LetterWheel* BindLetterWheel(const PuzzlePart& part);
Lexigrid::SelectedLetters* BindSelectedLetters(const PuzzlePart& part);
// The board on the node, with a tile template of its own (from "word_board_cell") under it.
Lexigrid::WordBoardGrid* BindWordBoardGrid(const PuzzlePart& part);
Lexigrid::WordBoardList* BindWordBoardList(const PuzzlePart& part);

}  // namespace scenes::puzzle

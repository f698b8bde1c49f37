#pragma once
// Binds the puzzle canvas's parts to their components: the screens with the screen
// controller, the lists' item templates, the game screen's board, wheel and buttons, and the
// popups. Each binder finds its nodes by the field names they stand for.
#include "engine/ui/kit/widget_kit.h"
#include "engine/ui/templates/template_view.h"
#include "puzzle/framework/popup/popup_manager.h"
#include "puzzle/framework/screen/screen_manager.h"
#include "puzzle/game/game_controller.h"
#include "puzzle/ui/ui_controller.h"
#include "scenes/puzzle/puzzle_scene_values.h"

namespace scenes::puzzle {

struct PuzzleCanvas {
  const engine::ui::TemplateView& view;
  const engine::ui::WidgetKit& kit;
  const PuzzleSceneValues& values;
};

// Adds a click handler to the button at `path`, if there is one.
void OnClick(const engine::ui::TemplateView& view, std::string_view path,
             std::function<void()> handler);

void BindScreens(const PuzzleCanvas& canvas, quillon::ScreenManager& screens);
void BindUIController(const PuzzleCanvas& canvas, Lexigrid::UIController& ui);
void BindGameScreen(const PuzzleCanvas& canvas, Lexigrid::GameController& controller);
void BindPopups(const PuzzleCanvas& canvas, quillon::PopupManager& popups);

}  // namespace scenes::puzzle

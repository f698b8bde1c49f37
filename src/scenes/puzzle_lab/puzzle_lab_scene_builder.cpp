/*
 * Builds the puzzle lab on a canvas made from the "puzzle_lab" template, with its board and wheel
 * set up from the values in board_wheel.json. The values are read before anything is created, so
 * bad values log an error and leave the scene empty. The lab is then bound to the template's
 * widgets, LoadLevels fills its two lists, and the canvas is activated last.
 */
#include "scenes/puzzle_lab/puzzle_lab_scene_builder.h"

#include <memory>

#include "engine/core/atomic_file.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/kit/widget_kit.h"
#include "engine/ui/templates/template_library.h"
#include "scenes/game_content.h"
#include "scenes/game_templates.h"
#include "scenes/puzzle/puzzle_parts.h"
#include "scenes/puzzle_lab/puzzle_lab.h"

namespace scenes {
namespace {

constexpr const char* kTag = "[PuzzleLab]";

// The sample levels and the theme colour of the pack each is shown in.
struct LabLevel {
  const char* file;
  const char* color;
};
constexpr LabLevel kLevels[] = {{"lab_grid.json", "coral"}, {"lab_list.json", "violet"}};

void LoadLevels(PuzzleLab& lab, const engine::ui::WidgetKit& kit) {
  for (const LabLevel& level : kLevels) {
    const std::filesystem::path file = ContentFolder() / "puzzle" / "lab" / level.file;
    // An unreadable file is passed on as empty text, so IsAvailable below is the one place that
    // decides whether a level can be used.
    auto data = std::make_shared<Lexigrid::LevelData>(engine::ReadTextFile(file).value_or(""),
                                                      file.string());
    // Skipped before either list grows, so packs[i] and levels[i] stay the same level: if the
    // first file fails, the second takes index 0 in both.
    if (!data->IsAvailable()) {
      engine::Log::Error(kTag, data->LoadError());
      continue;
    }
    Lexigrid::PackInfo pack;
    pack.packName = level.file;
    pack.color = kit.Color(level.color);
    lab.packs.push_back(pack);
    lab.levels.push_back(std::move(data));
  }
}

}  // namespace

void BuildPuzzleLabScene() {
  const std::filesystem::path valuesFile = ContentFolder() / "puzzle" / "board_wheel.json";
  const std::optional<std::string> valuesText = engine::ReadTextFile(valuesFile);
  const puzzle::PuzzleSceneValuesResult values =
      puzzle::ReadPuzzleSceneValues(valuesText.value_or(""), valuesFile.string());
  if (!values.error.empty()) {
    engine::Log::Error(kTag, values.error);
    return;
  }
  // Held in a local so the library outlives the reference used throughout the function.
  const auto shared = GameTemplates();
  const engine::ui::TemplateLibrary& library = *shared;
  const engine::ui::WidgetKit kit(library);
  const engine::ui::TemplateView view = library.Instantiate("puzzle_lab", nullptr);
  if (!view) {
    engine::Log::Error(kTag, "the puzzle lab's template is missing");
    return;
  }
  engine::GameObject* canvas = view.root()->gameObject();
  canvas->SetActive(false);  // so the lab is bound before it first enables
  auto* lab = canvas->AddComponent<PuzzleLab>();
  lab->letterWheel = puzzle::BindLetterWheel({view, "LetterWheel", kit, values.values});
  lab->wordBoardGrid =
      puzzle::BindWordBoardGrid({view, "BoardFrame/wordBoardGrid", kit, values.values});
  lab->wordBoardList =
      puzzle::BindWordBoardList({view, "BoardFrame/wordBoardList", kit, values.values});
  lab->selectedLetters = puzzle::BindSelectedLetters({view, "SelectedLetters", kit, values.values});
  lab->status = view.Find<engine::ui::Text>("Status");
  lab->shuffle = view.Find<engine::ui::Button>("Shuffle");
  lab->hint = view.Find<engine::ui::Button>("Hint");
  lab->nextLevel = view.Find<engine::ui::Button>("NextLevel");
  // Done while the canvas is still inactive, so the lists are filled before the lab is enabled.
  LoadLevels(*lab, kit);
  canvas->SetActive(true);
}

}  // namespace scenes

#include "scenes/puzzle_lab/puzzle_lab_scene_builder.h"

#include "engine/core/atomic_file.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/kit/widget_kit.h"
#include "engine/ui/templates/template_library.h"
#include "scenes/game_content.h"
#include "scenes/puzzle/puzzle_parts.h"
#include "scenes/puzzle_lab/puzzle_lab.h"

namespace scenes {
namespace {

constexpr const char* kTag = "[PuzzleLab]";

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
  const engine::ui::TemplateLibrary library = engine::ui::TemplateLibrary::Load(
      ContentFolder() / "ui", engine::ui::ThemeOptions::FromPrefs());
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
  lab->selectedLetters = puzzle::BindSelectedLetters({view, "SelectedLetters", kit, values.values});
  lab->status = view.Find<engine::ui::Text>("Status");
  lab->shuffle = view.Find<engine::ui::Button>("Shuffle");
  lab->packColor = kit.Color("aqua");
  canvas->SetActive(true);
}

}  // namespace scenes

#include "scenes/puzzle/puzzle_parts.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace scenes::puzzle {
namespace {

Lexigrid::LetterUI* BindLetterUI(const PuzzlePart& part, const std::string& path) {
  engine::GameObject* tile = part.view.FindObject(path);
  auto* text = part.view.Find<engine::ui::Text>(path + "/letterText");
  auto* indicator = part.view.Find<engine::ui::Image>(path + "/selectedIndicator");
  if (tile == nullptr || text == nullptr || indicator == nullptr) {
    return nullptr;
  }
  auto* letterUI = tile->AddComponent<Lexigrid::LetterUI>();
  letterUI->letterText = text;
  letterUI->selectedIndicator = indicator;
  return letterUI;
}

}  // namespace

Lexigrid::LetterWheel* BindLetterWheel(const PuzzlePart& part) {
  engine::GameObject* root = part.view.FindObject(part.path);
  engine::GameObject* lineNode = part.view.FindObject(part.At("uiLine"));
  Lexigrid::LetterUI* tile = BindLetterUI(part, part.At("letterUITemplate"));
  if (root == nullptr || lineNode == nullptr || tile == nullptr) {
    return nullptr;
  }
  const PuzzleSceneValues::Line& lineValues = part.values.uiLine;
  auto* line = lineNode->AddComponent<Lexigrid::UILine>();
  line->raycastTarget = false;
  line->thickness = lineValues.thickness;
  line->lineRoundness = lineValues.lineRoundness;
  line->cubicSpline = lineValues.cubicSpline;
  line->cubicSplinePoints = lineValues.cubicSplinePoints;

  const PuzzleSceneValues::Wheel& values = part.values.letterWheel;
  auto* wheel = root->AddComponent<Lexigrid::LetterWheel>();
  wheel->uiLine = line;
  wheel->letterUITemplate = tile;
  wheel->selectThreshold = values.selectThreshold;
  wheel->lineFollowsFinger = values.lineFollowsFinger;
  wheel->normalTextColor = part.kit.Color(values.normalTextColor);
  wheel->selectedTextColor = part.kit.Color(values.selectedTextColor);
  wheel->scaleInfos = values.scaleInfos;
  return wheel;
}

Lexigrid::SelectedLetters* BindSelectedLetters(const PuzzlePart& part) {
  engine::GameObject* root = part.view.FindObject(part.path);
  auto* container = part.view.Find<engine::ui::CanvasGroup>(part.At("container"));
  auto* background = part.view.Find<engine::ui::Image>(part.At("container/backgroundImage"));
  auto* text = part.view.Find<engine::ui::Text>(part.At("container/selectedLettersText"));
  if (root == nullptr || container == nullptr || background == nullptr || text == nullptr) {
    return nullptr;
  }
  auto* box = root->AddComponent<Lexigrid::SelectedLetters>();
  box->container = container;
  box->backgroundImage = background;
  box->selectedLettersText = text;
  return box;
}

}  // namespace scenes::puzzle

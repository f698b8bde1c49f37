/*
 * Turns template nodes into the puzzle's working parts: the two word boards, the letter wheel and
 * the selected-letters box. Each Bind function finds its nodes under the part's path, adds the
 * component and copies in the scene values, with colour names resolved through the kit. A missing
 * required node gives null, so callers must check the result. Both boards share AddBoard, which
 * also makes their tile template.
 */
#include "scenes/puzzle/puzzle_parts.h"

#include <memory>

#include "engine/tween/ease_curve.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/ui/wheel_disc.h"

namespace scenes::puzzle {
namespace {

// The three nodes are checked before the component is added, so an incomplete tile never gets a
// half-bound LetterUI.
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

// The reveal's easing: a little past the end and back, so revealed letters pop in.
std::shared_ptr<const engine::tween::EaseCurve> RevealCurve() {
  // Starts at 0 and ends at 1, but runs past the end between: t = 0.5 gives u = -0.5 and 1 - 0.338
  // + 0.425, about 1.09. The peak is about 1.10 near t = 0.58, so whatever it drives must accept
  // values above 1.
  return std::make_shared<const engine::tween::EaseCurve>([](float t) {
    constexpr float kOvershoot = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
  });
}

// Makes the tile that serves as the board's cell template. Its colours are stored on the cell as
// normal and found, so the cell can switch without the kit.
Lexigrid::WordBoardCell* MakeCellTemplate(const PuzzlePart& part, engine::Transform* parent) {
  const engine::ui::TemplateView view = part.kit.Make("word_board_cell", parent, "WordBoardCell");
  auto* text = view.Find<engine::ui::Text>("letterText");
  auto* background = view.Find<engine::ui::Image>("letterBackground");
  engine::GameObject* coin = view.FindObject("coinObject");
  if (!view || text == nullptr || background == nullptr || coin == nullptr) {
    return nullptr;
  }
  engine::GameObject* tile = view.root()->gameObject();
  // Switched off before the component is added, so the template itself is neither shown nor woken.
  tile->SetActive(false);
  auto* cell = tile->AddComponent<Lexigrid::WordBoardCell>();
  cell->letterText = text;
  cell->letterBackground = background;
  cell->coinObject = coin;
  cell->normalTextColor = part.kit.Color(part.values.wordBoardCell.normalTextColor);
  cell->foundTextColor = part.kit.Color(part.values.wordBoardCell.foundTextColor);
  return cell;
}

// The board component on the part's node with the shared board values and a tile template.
template <class Board>
Board* AddBoard(const PuzzlePart& part) {
  engine::GameObject* node = part.view.FindObject(part.path);
  if (node == nullptr) {
    return nullptr;
  }
  // Any Board type used here must have the animation and template fields set below; values
  // particular to one layout belong in its own Bind function.
  auto* board = node->AddComponent<Board>();
  board->animateInCells = part.values.wordBoard.animateInCells;
  board->animationDuration = part.values.wordBoard.animationDuration;
  board->delayBetweenCells = part.values.wordBoard.delayBetweenCells;
  board->animationCurve = RevealCurve();
  // The template is parented to the board's own node, so code that walks or clears the board's
  // children will meet it too.
  board->wordBoardCellTemplate = MakeCellTemplate(part, node->transform());
  return board;
}

}  // namespace

// Null means that the board's node is missing; the layout values are then skipped and the null is
// passed on.
Lexigrid::WordBoardGrid* BindWordBoardGrid(const PuzzlePart& part) {
  auto* board = AddBoard<Lexigrid::WordBoardGrid>(part);
  if (board != nullptr) {
    board->maxCellSize = part.values.wordBoardGrid.maxCellSize;
    board->cellSpacing = part.values.wordBoardGrid.cellSpacing;
  }
  return board;
}

// Has the same null rule as the grid, but this layout is set by column limits and three separate
// spacings instead of a cell size.
Lexigrid::WordBoardList* BindWordBoardList(const PuzzlePart& part) {
  auto* board = AddBoard<Lexigrid::WordBoardList>(part);
  if (board != nullptr) {
    const PuzzleSceneValues::List& values = part.values.wordBoardList;
    board->maxNumberOfColumns = values.maxNumberOfColumns;
    board->preferredWordsPerColumn = values.preferredWordsPerColumn;
    board->spaceBetweenLetters = values.spaceBetweenLetters;
    board->spaceBetweenRows = values.spaceBetweenRows;
    board->spaceBetweenColumns = values.spaceBetweenColumns;
  }
  return board;
}

// The root, the line node and the letter tile are required, while the disc behind them is optional
// and skipped when absent. The line is completed before the wheel, which keeps a pointer to it.
Lexigrid::LetterWheel* BindLetterWheel(const PuzzlePart& part) {
  engine::GameObject* root = part.view.FindObject(part.path);
  engine::GameObject* lineNode = part.view.FindObject(part.At("uiLine"));
  Lexigrid::LetterUI* tile = BindLetterUI(part, part.At("letterUITemplate"));
  if (root == nullptr || lineNode == nullptr || tile == nullptr) {
    return nullptr;
  }
  if (engine::GameObject* disc = part.view.FindObject(part.At("Disc"))) {
    auto* face = disc->AddComponent<Lexigrid::WheelDisc>();
    face->SetColor(part.kit.Color(part.values.letterWheel.discColor));
    // Multiplying by ones leaves the shade's colour alone and cuts its alpha to 35%.
    face->shadowColor = part.kit.Color("shade") * glm::vec4(1.0f, 1.0f, 1.0f, 0.35f);
  }
  const PuzzleSceneValues::Line& lineValues = part.values.uiLine;
  auto* line = lineNode->AddComponent<Lexigrid::UILine>();
  // The line is drawn across the letters, so it must not take the touches meant for them.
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

// Checks the root and its three children together before adding the component, so a returned box
// has each reference set.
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

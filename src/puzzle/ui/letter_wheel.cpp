/*
 * Turns pointer events into a word by collecting the tiles the finger comes near, in the order
 * they are reached. Setup empties the wheel, takes tiles from a pool and places them on shuffled
 * slots; pointer events then flow through UpdateDrag to the selection and the line. The state and
 * isAnimatingLetters flags keep selecting and scrambling apart. Initialize must run before Setup,
 * because without the pool no tiles are made.
 */
#include "puzzle/ui/letter_wheel.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/rect_transform_utility.h"
#include "puzzle/framework/sound/sound_manager.h"
#include "puzzle/framework/utilities/utilities.h"
#include "puzzle/ui/ui_animation.h"

namespace Lexigrid {
namespace {

constexpr int kInitialLetterTiles = 3;
constexpr int kSwapsPerLetter = 10;
// A slot closer than this to tile 0's old place does not count as moving it.
constexpr float kSamePlace = 1.0f;

}  // namespace

// Setup takes tiles from the pool created here. A missing template passes null to the pool, and
// any tiles and selection held from before are forgotten.
void LetterWheel::Initialize() {
  engine::Transform* poolContainer = ObjectPool::CreatePoolContainer(transform(), "pool_container");
  letterUIPool =
      std::make_unique<ObjectPool>(letterUITemplate ? letterUITemplate->gameObject() : nullptr,
                                   kInitialLetterTiles, poolContainer);
  letterUIs.clear();
  selectedLetterUIs.clear();
  screenspaceCamera = quillon::Utilities::GetCanvasCamera(transform());
}

void LetterWheel::Setup(const ActiveLevel& level) {
  // A level without data leaves the wheel as it was; one without a pack is tinted white.
  if (level.levelData) {
    Setup(level.levelData->Letters(),
          level.packInfo != nullptr ? level.packInfo->color : glm::vec4(1.0f));
  }
}

void LetterWheel::Setup(const std::string& letters, glm::vec4 packColor) {
  // The reset comes first because it returns the old tiles to the pool, from which CreateLetters
  // then draws, and clears the animation flag that would make Scramble return at once. The wheel
  // is also resized before Scramble, since the slot radius is read from its rectangle.
  ResetLetterWheel();
  if (uiLine) {
    uiLine->SetColor(packColor);
  }
  const ScaleInfo* scaleInfo = GetScaleInfo(static_cast<int>(letters.size()));
  if (scaleInfo != nullptr) {
    RectT()->SetSizeDelta({scaleInfo->rectSize, scaleInfo->rectSize});
  }
  CreateLetters(letters, packColor, scaleInfo);
  Scramble(false);
}

void LetterWheel::ResetLetterWheel() {
  // A scramble still sliding the old tiles would carry them off their new slots.
  for (const auto& letterUI : letterUIs) {
    if (letterUI) {
      UIAnimation::DestroyAllAnimations(letterUI->gameObject());
    }
  }
  isAnimatingLetters = false;
  if (letterUIPool) {
    letterUIPool->ReturnAllObjectsToPool();
  }
  letterUIs.clear();
  selectedLetterUIs.clear();
  // With the selection already empty, this hands the line an empty point list and so removes the
  // old word's line.
  UpdateLine();
}

const LetterWheel::ScaleInfo* LetterWheel::GetScaleInfo(int letterCount) const {
  if (scaleInfos.empty()) {
    return nullptr;
  }
  auto found =
      std::find_if(scaleInfos.begin(), scaleInfos.end(),
                   [letterCount](const ScaleInfo& row) { return row.letterCount == letterCount; });
  // With rows for 3, 4 and 5 letters, 7 letters get the row for 5 if it stands last. The pointer
  // leads into scaleInfos, so it holds only while that vector is unchanged.
  return found != scaleInfos.end() ? &*found : &scaleInfos.back();
}

void LetterWheel::CreateLetters(const std::string& characters, glm::vec4 packColor,
                                const ScaleInfo* scaleInfo) {
  if (!letterUIPool) {
    return;
  }
  const float scale = scaleInfo != nullptr ? scaleInfo->letterScale : 1.0f;
  for (size_t i = 0; i < characters.size(); ++i) {
    auto* letterUI = letterUIPool->GetObject<LetterUI>(transform());
    if (letterUI == nullptr) {
      // A skipped letter leaves letterUIs shorter than the word. Slots are counted from letterUIs,
      // so the remaining tiles still spread evenly round the circle.
      continue;
    }
    // Named by the letter's place in the level, so scripts and dumps can find each one.
    letterUI->gameObject()->name = "letter_" + std::to_string(i);
    letterUI->letterText->SetText(std::string(1, characters[i]));
    letterUI->letterText->SetColor(normalTextColor);
    letterUI->selectedIndicator->SetColor(packColor);
    // Pooled tiles may come back with the look of their last use, so text, colours, indicator and
    // scale are all set anew.
    letterUI->selectedIndicator->gameObject()->SetActive(false);
    letterUI->RectT()->SetLocalScale({scale, scale, 1.0f});
    letterUIs.emplace_back(letterUI);
  }
}

std::vector<glm::vec2> LetterWheel::GetLetterPositions(int letterCount) const {
  const engine::ui::Rect& rect = RectT()->rect();
  const float radius = std::min(rect.width, rect.height) * 0.5f;
  std::vector<glm::vec2> positions;
  for (int i = 0; i < letterCount; ++i) {
    // Four letters give 0, 90, 180 and 270 degrees, and a 400 × 300 rectangle gives a radius of
    // 150. For a count of zero the loop does not run, so nothing is divided by it.
    const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(letterCount);
    positions.push_back(quillon::Utilities::Rotate({0.0f, 1.0f}, degrees) * radius);
  }
  return positions;
}

void LetterWheel::Scramble(bool animate) {
  // Moving tiles during a drag would pull them from under the line, and a second scramble would
  // compete with the animations of the first.
  if (state == State::Selecting || isAnimatingLetters) {
    return;
  }
  const std::vector<glm::vec2> positions = PickRandomPositionsForLetters();
  if (animate) {
    AnimateLettersToPositions(positions);
    return;
  }
  for (size_t i = 0; i < letterUIs.size() && i < positions.size(); ++i) {
    if (letterUIs[i]) {
      letterUIs[i]->RectT()->SetAnchoredPosition(positions[i]);
    }
  }
}

std::vector<glm::vec2> LetterWheel::PickRandomPositionsForLetters() const {
  const int n = static_cast<int>(letterUIs.size());
  std::vector<glm::vec2> positions = GetLetterPositions(n);
  // With one tile there is no other slot to trade with, and the draw from 1 to n below would have
  // an empty range.
  if (n <= 1) {
    return positions;
  }
  for (int swap = 0; swap < kSwapsPerLetter * n; ++swap) {
    Swap(positions, engine::Random::Range(0, n), engine::Random::Range(0, n));
  }
  // The shuffle can put tile 0 back where it stands. Trading its slot with one drawn from the
  // others guarantees a visible change; the remaining tiles may still keep their places.
  if (letterUIs[0] && glm::distance(positions[0], letterUIs[0]->Position()) < kSamePlace) {
    Swap(positions, 0, engine::Random::Range(1, n));
  }
  return positions;
}

void LetterWheel::Swap(std::vector<glm::vec2>& positions, int index1, int index2) {
  std::swap(positions[static_cast<size_t>(index1)], positions[static_cast<size_t>(index2)]);
}

void LetterWheel::AnimateLettersToPositions(const std::vector<glm::vec2>& positions) {
  isAnimatingLetters = true;
  for (size_t i = 0; i < letterUIs.size() && i < positions.size(); ++i) {
    if (!letterUIs[i]) {
      continue;
    }
    engine::GameObject* tile = letterUIs[i]->gameObject();
    // Each animation moves one axis, so a tile needs a pair with equal duration and style to
    // travel in a straight line.
    for (UIAnimation* move : {UIAnimation::PositionX(tile, positions[i].x, kScrambleDuration),
                              UIAnimation::PositionY(tile, positions[i].y, kScrambleDuration)}) {
      move->style = UIAnimation::Style::EaseOut;
      move->Play();
    }
  }
  // The flag is released by a timer of the same length as the moves, not by the animations
  // themselves.
  StartRoutine(EndScrambleAnimation());
}

engine::Routine LetterWheel::EndScrambleAnimation() {
  co_await engine::Wait(kScrambleDuration);
  isAnimatingLetters = false;
}

void LetterWheel::OnPointerDown(engine::ui::PointerEventData& eventData) {
  // The state changes even while a scramble runs. UpdateDrag then ignores the press, but a drag
  // that continues after the tiles settle can still select.
  state = State::Selecting;
  UpdateDrag(eventData.position);
}

void LetterWheel::OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) {
  eventData.useDragThreshold = false;
}

void LetterWheel::OnDrag(engine::ui::PointerEventData& eventData) {
  UpdateDrag(eventData.position);
}

void LetterWheel::OnPointerUp(engine::ui::PointerEventData& /*eventData*/) {
  // Going idle before the callback lets a handler call Scramble without being refused for an
  // ongoing selection. The word is also read before the selection is cleared, and a release with
  // nothing selected reports nothing.
  state = State::Idle;
  const std::string word = GetSelectedWord();
  if (OnWordSelected && !word.empty()) {
    OnWordSelected(word);
  }
  ClearSelectedLetters();
}

void LetterWheel::UpdateDrag(glm::vec2 screenPosition) {
  if (isAnimatingLetters) {
    return;
  }
  glm::vec2 point{0.0f};
  if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(RectT(), screenPosition,
                                                                            point)) {
    return;
  }
  UpdateSelectedLetters(point);
  // Selecting a tile has already redrawn the line through the tiles alone, so the stretch to the
  // finger is added last.
  if (lineFollowsFinger) {
    UpdateLine(point);
  }
}

void LetterWheel::UpdateSelectedLetters(glm::vec2 localPosition) {
  for (const auto& letterUI : letterUIs) {
    // Distance is measured in the wheel's local space, from tile centre to finger, with the
    // threshold itself included: at 60, a tile exactly 60 away is taken.
    if (letterUI && !IsSelected(letterUI.get()) &&
        glm::distance(letterUI->Position(), localPosition) <= selectThreshold) {
      AddSelectedLetter(letterUI.get());
    }
  }
}

bool LetterWheel::IsSelected(const LetterUI* letterUI) const {
  // Tiles are compared by identity, not by letter, so a word with two equal letters can use both
  // tiles, each once.
  return std::any_of(selectedLetterUIs.begin(), selectedLetterUIs.end(),
                     [letterUI](const auto& selected) { return selected.get() == letterUI; });
}

void LetterWheel::AddSelectedLetter(LetterUI* letterUI) {
  // The tile joins the selection before the line and the callback are updated, since both read the
  // selection and must include it.
  selectedLetterUIs.emplace_back(letterUI);
  letterUI->letterText->SetColor(selectedTextColor);
  letterUI->selectedIndicator->gameObject()->SetActive(true);
  UpdateLine();
  if (OnSelectedLettersUpdated) {
    OnSelectedLettersUpdated(GetSelectedWord());
  }
  if (quillon::SoundManager::Exists()) {
    quillon::SoundManager::Instance()->Play("letter-selected");
  }
}

std::string LetterWheel::GetSelectedWord() const {
  std::string word;
  for (const auto& letterUI : selectedLetterUIs) {
    if (letterUI) {
      word += letterUI->letterText->text();
    }
  }
  return word;
}

std::vector<glm::vec2> LetterWheel::GetSelectedLetterUIPositions() const {
  std::vector<glm::vec2> positions;
  for (const auto& letterUI : selectedLetterUIs) {
    if (letterUI) {
      positions.push_back(letterUI->Position());
    }
  }
  return positions;
}

void LetterWheel::UpdateLine() {
  if (uiLine) {
    uiLine->SetPoints(GetSelectedLetterUIPositions());
  }
}

void LetterWheel::UpdateLine(glm::vec2 lastPosition) {
  if (!uiLine) {
    return;
  }
  std::vector<glm::vec2> points = GetSelectedLetterUIPositions();
  // At a threshold of 60, a finger 50 from the last tile adds no point and one 80 away does, which
  // avoids a short stub over the tile. With nothing selected there is no start point, so the
  // finger alone draws no line.
  if (!points.empty() && glm::distance(points.back(), lastPosition) > selectThreshold) {
    points.push_back(lastPosition);
  }
  uiLine->SetPoints(points);
}

void LetterWheel::ClearSelectedLetters() {
  for (const auto& letterUI : selectedLetterUIs) {
    if (letterUI) {
      letterUI->letterText->SetColor(normalTextColor);
      letterUI->selectedIndicator->gameObject()->SetActive(false);
    }
  }
  selectedLetterUIs.clear();
  UpdateLine();
}

void LetterWheel::OnDisable() {
  // Its routines stop with it; the scramble it was timing must not lock the wheel for good.
  isAnimatingLetters = false;
}

void LetterWheel::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(uiLine, letterUITemplate, screenspaceCamera);
}

}  // namespace Lexigrid

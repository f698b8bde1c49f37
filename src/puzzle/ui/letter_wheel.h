#pragma once
// The puzzle's input: the level's letters on a circle, and the word the player spells by
// pressing on the wheel and dragging across them. A line follows the selected letters (and,
// with `lineFollowsFinger`, the finger); on release the word goes to OnWordSelected.
//
//   wheel->Initialize();                                  // once
//   wheel->OnWordSelected = [](const std::string& word) { /* judge it */ };
//   wheel->Setup(level);                                  // each level
//
// Slot i of n lies half the wheel's smaller side from its centre, straight up turned
// counter-clockwise by 360·i/n degrees (slot 0 on top). Setup places the tiles on randomly
// shuffled slots; Scramble shuffles them again (animated: 0.35 s, ease-out), always moving
// tile 0. While a scramble animates, drags are ignored and no other scramble starts.
//
// A drag selects every unselected tile within `selectThreshold` of the finger, in the
// order of the level's letters when several are in reach; a selected tile stays selected
// until release, so the word only grows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/data/active_level.h"
#include "puzzle/ui/letter_ui.h"
#include "puzzle/ui/ui_line.h"
#include "puzzle/utilities/object_pool.h"

namespace Lexigrid {

class LetterWheel : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IInitializePotentialDragHandler,
                    public engine::ui::IDragHandler,
                    public engine::ui::IPointerUpHandler {
 public:
  struct ScaleInfo {
    int letterCount = 0;
    float letterScale = 1.0f;
    float rectSize = 0.0f;
  };
  enum class State { Idle = 0, Selecting = 1 };

  static constexpr float kScrambleDuration = 0.35f;

  // --- Fields the scene sets ---
  engine::Ref<UILine> uiLine;
  engine::Ref<LetterUI> letterUITemplate;
  float selectThreshold = 60.0f;
  bool lineFollowsFinger = true;
  glm::vec4 normalTextColor{1.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 selectedTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<ScaleInfo> scaleInfos;

  std::function<void(const std::string&)> OnWordSelected;
  std::function<void(const std::string&)> OnSelectedLettersUpdated;

  engine::ui::RectTransform* RectT() const { return engine::ui::RectTransform::Of(gameObject()); }

  void Initialize();
  // The level's letters in its pack's colour, scrambled at once.
  void Setup(const ActiveLevel& level);
  void Setup(const std::string& letters, glm::vec4 packColor);
  void Scramble() { Scramble(true); }
  void Scramble(bool animate);

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  // The finger selects from its first movement, not after the toolkit's drag threshold.
  void OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
  void UpdateDrag(glm::vec2 screenPosition);

  std::string GetSelectedWord() const;
  void ResetLetterWheel();
  // The first row for `letterCount`, else the last row; none for an empty table.
  const ScaleInfo* GetScaleInfo(int letterCount) const;
  void CreateLetters(const std::string& characters, glm::vec4 packColor,
                     const ScaleInfo* scaleInfo);
  std::vector<glm::vec2> GetLetterPositions(int letterCount) const;
  void UpdateSelectedLetters(glm::vec2 localPosition);
  void AddSelectedLetter(LetterUI* letterUI);
  // The line through the selected tiles only.
  void UpdateLine();
  // The line through the selected tiles and on to `lastPosition` once the finger is
  // farther than the threshold from the last one.
  void UpdateLine(glm::vec2 lastPosition);
  std::vector<glm::vec2> GetSelectedLetterUIPositions() const;
  void ClearSelectedLetters();
  std::vector<glm::vec2> PickRandomPositionsForLetters() const;
  static void Swap(std::vector<glm::vec2>& positions, int index1, int index2);
  void AnimateLettersToPositions(const std::vector<glm::vec2>& positions);

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void OnDisable() override;

  // --- Runtime state ---
  std::unique_ptr<ObjectPool> letterUIPool;
  std::vector<engine::Ref<LetterUI>> letterUIs;
  std::vector<engine::Ref<LetterUI>> selectedLetterUIs;
  State state = State::Idle;
  bool isAnimatingLetters = false;
  // The enclosing canvas's camera when it renders through one; the toolkit's screen-point
  // conversion already goes through the canvas, so it is kept for callers that ask.
  engine::Ref<engine::Component> screenspaceCamera;

 private:
  engine::Routine EndScrambleAnimation();
  bool IsSelected(const LetterUI* letterUI) const;
};

}  // namespace Lexigrid

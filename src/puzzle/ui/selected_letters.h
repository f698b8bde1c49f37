#pragma once
// The box above the letter wheel that shows the letters being selected and, once the
// controller has judged the word, reacts to it:
//   SetCorrect       the background fades; a copy of the word rises and fades (0.25 s);
//   SetWrong         the box shakes to −10, +10, −10, +10 and back (0.05 s a move and a
//                    0.05 s pause each), then fades (0.25 s);
//   SetAlreadyFound  the box fades (0.25 s);
//   SetExtraWord     the background fades; a copy of the word flies to `animateTo`,
//                    shrinking to 0.2 and fading (0.25 s).
// SetSelectedLetters stops every reaction and shows the box again at full strength, back
// in the middle if a shake was cut short.
// A copy removes itself once its flight is over.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Lexigrid {

class SelectedLetters : public engine::Component {
 public:
  static constexpr float ShakeAmount = 10.0f;
  static constexpr float ShakeAnimDuration = 0.05f;
  static constexpr float FadeAnimDuration = 0.25f;
  // How far a correct word's copy rises as it fades.
  static constexpr float kRise = 100.0f;
  static constexpr float kExtraWordEndScale = 0.2f;

  // --- Fields the scene sets ---
  engine::Ref<engine::ui::CanvasGroup> container;
  engine::Ref<engine::ui::Image> backgroundImage;
  engine::Ref<engine::ui::Text> selectedLettersText;

  engine::ui::RectTransform* RectT() const { return engine::ui::RectTransform::Of(gameObject()); }

  void SetSelectedLetters(const std::string& text, glm::vec4 packColor);
  void SetCorrect();
  void SetWrong();
  void SetAlreadyFound();
  void SetExtraWord(const engine::ui::RectTransform* animateTo);

  void VisitReferences(engine::ReferenceVisitor& visit) override;

 private:
  engine::Routine Shake();
  void FadeBackground();
  void FadeContainer();
  // A copy of the shown text in its place, the shown text made transparent.
  engine::GameObject* TakeTextCopy();

  // --- Runtime state ---
  engine::RoutineHandle shakeRoutine;
};

}  // namespace Lexigrid

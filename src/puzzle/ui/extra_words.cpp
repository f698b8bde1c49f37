/*
 * Shows a count and runs a shake as a routine that chains short sideways animations.
 */
#include "puzzle/ui/extra_words.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "puzzle/ui/ui_animation.h"

namespace Lexigrid {

void ExtraWords::SetNumExtraWordsFound(int value) {
  if (extraWordsText) {
    extraWordsText->SetText(std::to_string(value));
  }
}

void ExtraWords::Shake() {
  StartRoutine(ShakeContainer());
}

engine::Routine ExtraWords::ShakeContainer() {
  engine::ui::RectTransform* rect = RectT();
  if (rect == nullptr) {
    co_return;
  }
  const float start = rect->anchoredPosition().x;
  // Offsets are relative to the x read once above, so errors do not add up and the final 0
  // restores it: from 40 the targets are 50, 30, 50, 30, 40, in 0.25 s altogether.
  const float offsets[] = {kShakeDistance, -kShakeDistance, kShakeDistance, -kShakeDistance, 0.0f};
  for (float offset : offsets) {
    if (UIAnimation* move = UIAnimation::PositionX(gameObject(), start + offset, kShakeStep)) {
      move->Play();
    }
    // Waiting exactly one animation length keeps successive moves from overlapping on the same
    // property.
    co_await engine::Wait(kShakeStep);
  }
}

engine::ui::RectTransform* ExtraWords::RectT() const {
  return GetComponent<engine::ui::RectTransform>();
}

void ExtraWords::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(extraWordsText);
}

}  // namespace Lexigrid

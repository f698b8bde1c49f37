/*
 * Keeps an on/off state and fades the check graphic to match; a real change through SetIsOn
 * updates the graphic before invoking the listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/core/reference_visitor.h"

namespace engine::ui {

void Toggle::SetIsOn(bool value) {
  if (isOn_ != value) {
    isOn_ = value;
    Show(toggleTransition == ToggleTransition::None);
    onValueChanged.Invoke(isOn_);
  }
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  // Shown even when the value is unchanged, at once and without invoking onValueChanged.
  Show(true);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) {
    SetIsOn(!isOn_);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  Show(true);
}

void Toggle::VisitReferences(ReferenceVisitor& visit) {
  Selectable::VisitReferences(visit);
  visit(graphic);
}

void Toggle::Show(bool instant) {
  if (Graphic* check = graphic.get()) {
    check->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
  }
}

}  // namespace engine::ui

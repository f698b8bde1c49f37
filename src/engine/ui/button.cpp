/*
 * Pointer clicks and direct calls share one check, so neither invokes onClick while disabled.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) {
  Press();
}

void Button::Press() {
  if (isActiveAndEnabled() && IsInteractable()) {
    onClick.Invoke();
  }
}

}  // namespace engine::ui

#pragma once
// A pressable control: a click (press and release over it without a drag) invokes
// onClick, if the button is interactable.
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // What a click does, for code that presses the button itself.
  void Press();
};

}  // namespace engine::ui

#pragma once
// Sits on a toggle slider's handle and takes the drags that start on it, so they move no
// scroll view underneath; it does nothing with them.
#include "engine/core/component.h"
#include "engine/ui/events/event_interfaces.h"

namespace quillon {

class ToggleSliderHandle : public engine::Component, public engine::ui::IDragHandler {
 public:
  void OnDrag(engine::ui::PointerEventData& /*eventData*/) override {}
};

}  // namespace quillon

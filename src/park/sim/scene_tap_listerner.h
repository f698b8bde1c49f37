#pragma once
// A tap on the castle opens the castle upgrade menu. The object must carry a collider that
// pointer rays hit (the event system casts taps that no UI takes into the 3D scene).
#include "engine/core/component.h"
#include "engine/ui/events/event_interfaces.h"

class SceneTapListerner : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  SceneTapListerner() = default;
  SceneTapListerner(const SceneTapListerner&) = default;

  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};

#pragma once
// An on/off switch whose handle slides across a track: a tap on either half switches to
// that side, a drag may carry the handle along (`handleFollowsMouse`) and decides by the side
// it is released on. The handle's colour and the on/off labels follow its position: at the
// left end the off look, at the right end the on look, blended between.
//
// OnValueChanged is told on every SetToggle, also when the value stays the same.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "puzzle/framework/ui/ui_widget.h"

namespace quillon {

class ToggleSlider : public UIWidget,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IPointerUpHandler {
 public:
  // Set in the scene.
  bool defaultIsOn = true;
  engine::Ref<engine::ui::RectTransform> handle;
  engine::Ref<engine::ui::RectTransform> handleSlideArea;
  float handleAnimSpeed = 0.0f;  // the handle's animation time in seconds
  bool handleFollowsMouse = false;
  engine::Ref<engine::ui::Graphic> handleColorGraphic;
  glm::vec4 handleOnColor{1.0f};
  glm::vec4 handleOffColor{1.0f};
  engine::Ref<engine::ui::Text> onText;
  engine::Ref<engine::ui::Text> offText;
  std::function<void(bool isOn)> OnValueChanged;

  // Runtime state.
  engine::Ref<engine::Component> canvasCamera;
  bool isHandleMoving = false;
  bool isHandleAnimating = false;
  bool IsOn = false;

  void Start() override;
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void Toggle() { SetToggle(!IsOn, true); }
  void SetToggle(bool on, bool animate);

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

 private:
  void HandlePointer(glm::vec2 screenPoint, bool dragEnded);
  void SetLook(float t);
  float SlideWidth() const;
};

}  // namespace quillon

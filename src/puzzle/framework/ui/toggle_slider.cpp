/*
 * Turns pointer positions on the track into an on/off value and keeps the handle, its colour and
 * the labels in step with it. Pointer events go through HandlePointer, which either moves the
 * handle or calls SetToggle; SetToggle stores the value, tells the owner and places or slides the
 * handle. While the handle moves, Update derives the look from its position.
 */
#include "puzzle/framework/ui/toggle_slider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"
#include "puzzle/framework/ui/ui_animation.h"
#include "puzzle/framework/utilities/utilities.h"

namespace quillon {

void ToggleSlider::VisitReferences(engine::ReferenceVisitor& visit) {
  UIWidget::VisitReferences(visit);
  visit(handle, handleSlideArea, handleColorGraphic, onText, offText, canvasCamera);
}

void ToggleSlider::Start() {
  canvasCamera = Utilities::GetCanvasCamera(transform());
  SetToggle(defaultIsOn, false);
  // SetToggle returns before setting the look when there is no handle; this call covers that case.
  SetLook(IsOn ? 1.0f : 0.0f);
}

void ToggleSlider::Update() {
  if ((isHandleMoving || isHandleAnimating) && handle) {
    const float width = SlideWidth();
    if (width > 0.0f) {
      // Maps −width/2..width/2 to 0..1: with a width of 80 and x = 20, (20 + 40) / 80 gives 0.75.
      SetLook((handle->anchoredPosition().x + width / 2.0f) / width);
    }
  }
}

void ToggleSlider::SetToggle(bool on, bool animate) {
  // Stored before the callback runs, so a listener that reads IsOn sees the new value.
  IsOn = on;
  if (OnValueChanged) {
    OnValueChanged(on);
  }
  if (!handle) {
    return;
  }
  const float target = (on ? 0.5f : -0.5f) * SlideWidth();
  if (animate && handleAnimSpeed > 0.0f) {
    // The slide starts from the handle's current x, so after a drag it continues from where the
    // handle was let go.
    UIAnimation* slide = UIAnimation::PositionX(handle->gameObject(), target, handleAnimSpeed);
    slide->style = UIAnimation::Style::EaseOut;
    isHandleAnimating = true;
    engine::Ref<ToggleSlider> self(this);
    slide->OnAnimationFinished = [self](engine::GameObject*) {
      if (self) {
        self->isHandleAnimating = false;
        self->SetLook(self->IsOn ? 1.0f : 0.0f);
      }
    };
    slide->Play();
    return;
  }
  handle->SetAnchoredPosition({target, 0.0f});
  SetLook(on ? 1.0f : 0.0f);
}

void ToggleSlider::OnPointerDown(engine::ui::PointerEventData& eventData) {
  isHandleMoving = true;
  HandlePointer(eventData.position, false);
}

void ToggleSlider::OnDrag(engine::ui::PointerEventData& eventData) {
  HandlePointer(eventData.position, false);
}

void ToggleSlider::OnPointerUp(engine::ui::PointerEventData& eventData) {
  isHandleMoving = false;
  HandlePointer(eventData.position, true);
}

void ToggleSlider::HandlePointer(glm::vec2 screenPoint, bool dragEnded) {
  glm::vec2 local{0.0f};
  if (!handleSlideArea || !engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                              handleSlideArea.get(), screenPoint, local)) {
    return;
  }
  const float half = SlideWidth() / 2.0f;
  const float x = std::clamp(local.x, -half, half);
  // While the handle follows the pointer, IsOn stays unchanged until release. Otherwise the value
  // flips as soon as the pointer crosses the middle, and the IsOn tests keep further moves on that
  // side from telling the owner again. Exactly 0 counts as off.
  if (!dragEnded && handleFollowsMouse) {
    if (handle) {
      handle->SetAnchoredPosition({x, 0.0f});
    }
  } else if (x > 0.0f && !IsOn) {
    SetToggle(true, true);
  } else if (x <= 0.0f && IsOn) {
    SetToggle(false, true);
  }
}

void ToggleSlider::SetLook(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (handleColorGraphic) {
    handleColorGraphic->SetColor(handleOffColor + (handleOnColor - handleOffColor) * t);
  }
  Utilities::SetAlpha(onText.get(), t);
  Utilities::SetAlpha(offText.get(), 1.0f - t);
}

float ToggleSlider::SlideWidth() const {
  return handleSlideArea ? handleSlideArea->rect().width : 0.0f;
}

}  // namespace quillon

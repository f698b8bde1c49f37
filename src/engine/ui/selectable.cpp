/*
 * Turns pointer, enable and canvas-group callbacks into one visual state. The callbacks only
 * record flags, then ask for a re-evaluation, which derives the state afresh from those flags. A
 * changed state, or a call marked instant, goes on to the virtual DoStateTransition, which paints
 * it on the target graphic.
 */
#include "engine/ui/selectable.h"

#include "engine/core/reference_visitor.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine::ui {

void Selectable::Awake() {
  if (!targetGraphic) {
    targetGraphic = GetComponent<Graphic>();
  }
}

void Selectable::VisitReferences(ReferenceVisitor& visit) {
  visit(targetGraphic);
}

void Selectable::SetInteractable(bool value) {
  if (interactable_ != value) {
    interactable_ = value;
    EvaluateAndTransitionToSelectionState();
  }
}

void Selectable::OnEnable() {
  groupsAllowInteraction_ = CanvasGroup::AllowsInteraction(gameObject());
  // Instant also forces the transition when the state is unchanged, so the graphic is repainted at
  // once without a fade.
  EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
  // Left set, these flags would make Evaluate report a stale hover or press after the control is
  // enabled again.
  pointerInside_ = false;
  pointerDown_ = false;
  EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnCanvasGroupChanged() {
  bool allowed = CanvasGroup::AllowsInteraction(gameObject());
  if (allowed != groupsAllowInteraction_) {
    groupsAllowInteraction_ = allowed;
    EvaluateAndTransitionToSelectionState();
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  pointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

// Disabled outranks the pointer flags. A press dragged off the control shows Normal, and Pressed
// again if the pointer returns while still down.
Selectable::SelectionState Selectable::Evaluate() const {
  if (!IsInteractable()) {
    return SelectionState::Disabled;
  }
  if (pointerDown_ && pointerInside_) {
    return SelectionState::Pressed;
  }
  return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
  SelectionState next = Evaluate();
  if (next != state_ || instant) {
    state_ = next;
    DoStateTransition(state_, instant || !isActiveAndEnabled());
  }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!targetGraphic) {
    targetGraphic = GetComponent<Graphic>();  // added after the control
  }
  Graphic* graphic = targetGraphic.get();
  if (!graphic) {
    return;
  }
  if (transition == Transition::ColorTint) {
    // Indexed by SelectionState, so the order must match the enum: Pressed is 2 and picks
    // pressedColor.
    const glm::vec4 tints[5] = {colors.normalColor, colors.highlightedColor, colors.pressedColor,
                                colors.selectedColor, colors.disabledColor};
    glm::vec4 tint = tints[static_cast<int>(state)] * colors.colorMultiplier;
    graphic->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration, true, true);
  } else if (transition == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(graphic);
    if (!image) {
      return;
    }
    // The original sprite is captured once, before the first swap; reading it later could pick up
    // a state's sprite instead.
    if (!normalSpriteKnown_) {
      normalSprite_ = image->sprite();
      normalSpriteKnown_ = true;
    }
    const SpritePtr* sprites[5] = {&normalSprite_, &spriteState.highlightedSprite,
                                   &spriteState.pressedSprite, &spriteState.selectedSprite,
                                   &spriteState.disabledSprite};
    const SpritePtr& sprite = *sprites[static_cast<int>(state)];
    image->SetSprite(sprite ? sprite : normalSprite_);
  }
}

}  // namespace engine::ui

#pragma once
// Base of the controls a player presses: it tracks the pointer over it and on it, and
// shows its state on its target graphic — tinting it (ColorTint) or swapping its sprite
// (SpriteSwap). It is interactable when its own flag is set and no canvas group above it
// says otherwise; a disabled control shows the disabled tint and ignores the pointer.
#include "engine/core/ref.h"
#include "engine/ui/color_block.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_state.h"

namespace engine::ui {

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  // The graphic that shows the state; the graphic on the same object when not set.
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // The own flag and the canvas groups above together.
  bool IsInteractable() const { return interactable_ && groupsAllowInteraction_; }
  SelectionState currentSelectionState() const { return state_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasGroupChanged() override;
  void VisitReferences(ReferenceVisitor& visit) override;

 protected:
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransitionToSelectionState(bool instant = false);

 private:
  SelectionState Evaluate() const;

  bool interactable_ = true;
  bool groupsAllowInteraction_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  SelectionState state_ = SelectionState::Normal;
  SpritePtr normalSprite_;
  bool normalSpriteKnown_ = false;
};

}  // namespace engine::ui

#pragma once
// An on/off control: each click flips isOn, shows or hides its check graphic (fading it
// by default) and invokes onValueChanged with the new value.
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition { None, Fade };

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;  // the check mark
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void VisitReferences(ReferenceVisitor& visit) override;

 private:
  void Show(bool instant);

  bool isOn_ = true;
};

}  // namespace engine::ui

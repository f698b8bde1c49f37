#pragma once
// Overrides the layout sizes of the element it sits on (its priority beats the element's
// own texts and images); a value below 0 leaves that size to the others. With ignoreLayout
// the element is left out of its parent group and placed by hand.
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }
  float minWidth() const override { return min_[0]; }
  float minHeight() const override { return min_[1]; }
  float preferredWidth() const override { return preferred_[0]; }
  float preferredHeight() const override { return preferred_[1]; }
  float flexibleWidth() const override { return flexible_[0]; }
  float flexibleHeight() const override { return flexible_[1]; }
  int layoutPriority() const override { return priority_; }
  void SetMinWidth(float value) { Set(min_[0], value); }
  void SetMinHeight(float value) { Set(min_[1], value); }
  void SetPreferredWidth(float value) { Set(preferred_[0], value); }
  void SetPreferredHeight(float value) { Set(preferred_[1], value); }
  void SetFlexibleWidth(float value) { Set(flexible_[0], value); }
  void SetFlexibleHeight(float value) { Set(flexible_[1], value); }
  void SetLayoutPriority(int value) { Set(priority_, value); }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field != value) {
      field = value;
      SetDirty();
    }
  }
  void SetDirty();

  bool ignoreLayout_ = false;
  float min_[2] = {-1.0f, -1.0f};
  float preferred_[2] = {-1.0f, -1.0f};
  float flexible_[2] = {-1.0f, -1.0f};
  int priority_ = 1;
};

}  // namespace engine::ui

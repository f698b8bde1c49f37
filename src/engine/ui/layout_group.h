#pragma once
// Base of the layout groups: arranges the active children of its object that do not
// ignore layout, inside its rectangle less the padding, and reports the size its content
// needs (so a ContentSizeFitter or an outer group can size it). Children are anchored to
// the group's top-left corner and positioned from there.
#include <vector>

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { Set(padding_, padding); }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { Set(childAlignment_, alignment); }

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  // Queues this group's layout for the next layout pass.
  void SetDirty();

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnTransformChildrenChanged() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override;

 protected:
  template <class T>
  void Set(T& field, const T& value) {
    if (!(field == value)) {
      field = value;
      SetDirty();
    }
  }

  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  float totalMin(int axis) const { return totalMin_[axis]; }
  float totalPreferred(int axis) const { return totalPreferred_[axis]; }
  float totalFlexible(int axis) const { return totalFlexible_[axis]; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);

  // Where content `requiredSpace` long (padding excluded) starts along an axis, measured
  // from the left or top edge, for the child alignment.
  float GetStartOffset(int axis, float requiredSpace) const;
  // Places a child `position` in from the left (axis 0) or top (axis 1) edge, `size`
  // long; without a size the child keeps its own.
  static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);
  static void SetChildAlongAxis(RectTransform* child, int axis, float position);

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> rectChildren_;  // gathered at the start of each layout pass
  float totalMin_[2] = {0.0f, 0.0f};
  float totalPreferred_[2] = {0.0f, 0.0f};
  float totalFlexible_[2] = {0.0f, 0.0f};
};

}  // namespace engine::ui

#pragma once
// Children in a row (horizontal) or a column (vertical), `spacing` apart.
//  - childControlWidth/Height: the group sets the children's sizes from their layout sizes
//    (min, preferred, flexible); otherwise each child keeps its own size.
//  - childForceExpandWidth/Height: children share leftover space as if each were at least
//    1 flexible; a child that does not control its size then sits aligned in its share.
// Along the row: children get their minimum sizes, grown towards their preferred sizes as
// space allows, then the surplus is shared by flexibility; without flexible children the
// row is placed by the child alignment. Across it: each child spans the inner size
// (clamped to its own min and preferred unless flexible) and is aligned.
#include "engine/ui/layout_group.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Set(spacing_, spacing); }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool value) { Set(forceExpand_[0], value); }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool value) { Set(forceExpand_[1], value); }
  bool childControlWidth() const { return controlSize_[0]; }
  void SetChildControlWidth(bool value) { Set(controlSize_[0], value); }
  bool childControlHeight() const { return controlSize_[1]; }
  void SetChildControlHeight(bool value) { Set(controlSize_[1], value); }
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool value) { Set(reverse_, value); }

 protected:
  // Sizes of the content along `axis`, for a row (isVertical false) or a column.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  struct ChildSizes {
    float min;
    float preferred;
    float flexible;
  };
  ChildSizes GetChildSizes(const RectTransform* child, int axis) const;

  float spacing_ = 0.0f;
  bool forceExpand_[2] = {true, true};
  bool controlSize_[2] = {true, true};
  bool reverse_ = false;
};

}  // namespace engine::ui

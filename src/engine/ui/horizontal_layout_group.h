/*
 * Runs the shared row-or-column layout code as a row: isVertical is false throughout, with axis 0
 * for widths and 1 for heights.
 */
#pragma once
// Children side by side, left to right.
#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    // Must come first: the base gathers the children that this and the later passes measure and
    // place.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace engine::ui

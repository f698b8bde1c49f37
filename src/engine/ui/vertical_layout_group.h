/*
 * Runs the shared row-or-column code with its vertical flag set, on axis 0 for widths and axis 1
 * for heights.
 */
#pragma once
// Children stacked top to bottom.
#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    // Runs before axis 0 is measured; the vertical pass below does not repeat it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine::ui

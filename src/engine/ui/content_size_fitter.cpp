/*
 * Sizes its rectangle on each constrained axis from the layout measurements, and requests a
 * rebuild when a mode changes.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"

namespace engine::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (fit_[0] != mode) {
    fit_[0] = mode;
    SetDirty();
  }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (fit_[1] != mode) {
    fit_[1] = mode;
    SetDirty();
  }
}

void ContentSizeFitter::SetDirty() {
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rect = rectTransform();
  // An unconstrained axis keeps whatever size it has.
  if (!rect || fit_[axis] == FitMode::Unconstrained) {
    return;
  }
  float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                              : LayoutUtility::GetPreferredSize(rect, axis);
  // The cast relies on RectTransform::Axis numbering horizontal 0 and vertical 1, as fit_ does.
  rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine::ui

#pragma once
// The layout sizes of an element, combined from every enabled ILayoutElement on its object:
// the highest layoutPriority with an opinion (a size of 0 or more) wins, ties take the
// largest value. A preferred size is never below the minimum.
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);

  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
  static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

  // True when an enabled ILayoutIgnorer on the element asks to be left out of layout.
  static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine::ui

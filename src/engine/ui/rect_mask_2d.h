#pragma once
// Clips the maskable graphics below it to its rectangle, both when drawn and when hit by
// the pointer (a scroll view's viewport: rows scrolled out of it can be neither seen nor
// pressed). Clips nest by intersection. Assumes the mask is not rotated.
#include "engine/ui/rect.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class RectMask2D : public UIBehaviour {
 public:
  // The rectangle in screen pixels (y up).
  Rect ScreenRect() const;
};

}  // namespace engine::ui

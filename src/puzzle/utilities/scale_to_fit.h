#pragma once
// Shrinks its element to fit its parent and never grows it: whenever the element's
// rectangle changes size, its uniform scale becomes the smallest of 1, parent width ÷ own
// width and parent height ÷ own height. Without a rectangle on it or its parent it does
// nothing. The list board's container carries it, so a long word list fits its frame.
#include "engine/ui/ui_behaviour.h"

namespace Lexigrid {

class ScaleToFit : public engine::ui::UIBehaviour {
 public:
  engine::ui::RectTransform* RectT() const { return rectTransform(); }

  void OnRectTransformDimensionsChange() override { Fit(); }
  void OnEnable() override { Fit(); }

  // Applies the rule now.
  void Fit();
};

}  // namespace Lexigrid

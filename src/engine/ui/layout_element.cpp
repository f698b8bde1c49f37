/*
 * Passes this element's rectangle to the rebuilder when layout must change.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuilder.h"

namespace engine::ui {

void LayoutElement::SetDirty() {
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine::ui

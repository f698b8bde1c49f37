#pragma once
// The gallery's control cards: pressable things, and values shown as fills.
#include "engine/ui/rect_transform.h"
#include "scenes/gallery/gallery_index.h"

namespace scenes::gallery {

// A button counting its clicks, a disabled one, and two toggles reporting their state.
void BuildButtonsCard(engine::ui::RectTransform* card, GalleryIndex& index);
// A slider driving a horizontal bar and a radial ring, beside fills that animate themselves.
void BuildFillsCard(engine::ui::RectTransform* card, GalleryIndex& index);

}  // namespace scenes::gallery

#pragma once
// The gallery's control cards: pressable things, and values shown as fills. Their widgets
// come from content/ui/gallery_controls.json and gallery_fills.json; these bind behaviour.
#include "scenes/gallery/gallery_card.h"
#include "scenes/gallery/gallery_index.h"

namespace scenes::gallery {

// A button counting its clicks, a disabled one, and two toggles reporting their state.
void BindButtonsCard(const GalleryCard& card, GalleryIndex& index);
// A slider driving a horizontal bar and a radial ring, beside fills that animate themselves.
void BindFillsCard(const GalleryCard& card, GalleryIndex& index);

}  // namespace scenes::gallery

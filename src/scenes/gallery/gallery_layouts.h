#pragma once
// The gallery's layout and drawing cards: automatic layout, rich text and graphics that
// fill their own meshes (content/ui/gallery_layouts.json and gallery_meshes.json).
#include "scenes/gallery/gallery_card.h"
#include "scenes/gallery/gallery_index.h"

namespace scenes::gallery {

// Fills the grid with nine cells of the kit's swatch, each its own hue.
void BindLayoutCard(const GalleryCard& card, GalleryIndex& index);
// Puts a star and a rolling wave into the card's empty frames.
void BindMeshCard(const GalleryCard& card, GalleryIndex& index);

}  // namespace scenes::gallery

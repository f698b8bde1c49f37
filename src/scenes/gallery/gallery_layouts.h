#pragma once
// The gallery's layout and drawing cards: automatic layout, rich text and graphics that
// fill their own meshes.
#include "engine/ui/rect_transform.h"
#include "scenes/gallery/gallery_index.h"

namespace scenes::gallery {

// Chips in a row that sizes itself to them, a grid of cells and a column of bars.
void BuildLayoutCard(engine::ui::RectTransform* card, GalleryIndex& index);
// A paragraph of rich text over a star and a rolling wave.
void BuildTextAndMeshCard(engine::ui::RectTransform* card, GalleryIndex& index);

}  // namespace scenes::gallery

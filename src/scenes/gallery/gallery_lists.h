#pragma once
// The gallery's moving cards: a long scrolling list, and panels faded by canvas groups.
#include "engine/ui/rect_transform.h"
#include "scenes/gallery/gallery_index.h"

namespace scenes::gallery {

inline constexpr int kListRows = 200;

// A clipped viewport scrolling 200 rows, dragged with inertia and elastic ends.
void BuildListCard(engine::ui::RectTransform* card, GalleryIndex& index);
// A panel breathing on a looping fade, and a button that fades another panel out and
// makes its contents ignore the pointer.
void BuildFadeCard(engine::ui::RectTransform* card, GalleryIndex& index);

}  // namespace scenes::gallery

#pragma once
// The gallery's moving cards: a long scrolling list, and panels faded by canvas groups
// (content/ui/gallery_list.json and gallery_fades.json).
#include "scenes/gallery/gallery_card.h"
#include "scenes/gallery/gallery_index.h"

namespace scenes::gallery {

inline constexpr int kListRows = 200;

// Fills the clipped, scrolling viewport with 200 rows of the kit's list row.
void BindListCard(const GalleryCard& card, GalleryIndex& index);
// A panel breathing on a looping fade, and a button that fades another panel out and
// makes its contents ignore the pointer.
void BindFadeCard(const GalleryCard& card, GalleryIndex& index);

}  // namespace scenes::gallery

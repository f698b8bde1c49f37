/*
 * Adds at run time what the templates leave out: tinted swatches for the grid, and star and wave
 * graphics for their frames. A frame that isn't found is skipped, and the wave is also recorded in
 * the index.
 */
#include "scenes/gallery/gallery_layouts.h"

#include <string>

#include "engine/core/game_object.h"
#include "scenes/gallery/star_graphic.h"
#include "scenes/gallery/wave_graphic.h"

namespace scenes::gallery {
namespace {

constexpr int kGridCells = 9;

}  // namespace

void BindLayoutCard(const GalleryCard& card, GalleryIndex&) {
  engine::ui::RectTransform* grid = card.Rect("Grid");
  for (int i = 0; grid != nullptr && i < kGridCells; ++i) {
    engine::ui::TemplateView cell = card.kit.Make("swatch", grid, "Cell " + std::to_string(i + 1));
    if (auto* image = cell.Find<engine::ui::Image>("")) {
      // Hues step by a ninth of a turn from 0 to 8/9, stopping short of a full turn, which would
      // repeat the first colour.
      image->SetColor(engine::ui::WidgetKit::Hue(static_cast<float>(i) / kGridCells));
    }
  }
}

void BindMeshCard(const GalleryCard& card, GalleryIndex& index) {
  if (engine::ui::RectTransform* star = card.Rect("Star")) {
    star->gameObject()->AddComponent<StarGraphic>()->SetColor(card.kit.Color("sun"));
  }
  if (engine::ui::RectTransform* wave = card.Rect("Wave")) {
    auto* waves = wave->gameObject()->AddComponent<WaveGraphic>();
    waves->SetColor(card.kit.Color("aqua"));
    index.wave = waves;
  }
}

}  // namespace scenes::gallery

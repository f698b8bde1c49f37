#include "scenes/gallery/gallery_layouts.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/vertical_layout_group.h"
#include "scenes/gallery/gallery_kit.h"
#include "scenes/gallery/star_graphic.h"
#include "scenes/gallery/wave_graphic.h"

namespace scenes::gallery {
namespace {

using engine::ui::ContentSizeFitter;
using engine::ui::TextAnchor;

// A chip is as wide as its caption plus padding: its own layout group measures the label,
// and the row's group reads the chip's preferred size from it.
void AddChip(RectTransform* row, const std::string& caption, glm::vec4 color) {
  engine::ui::Image* chip = Box(caption, row, color, false);
  auto* group = chip->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  group->SetPadding({16.0f, 16.0f, 8.0f, 8.0f});
  Label(chip->rectTransform(), caption, 26.0f, TextAnchor::MiddleCenter, palette::kBackdrop, true);
}

void AddChipRow(RectTransform* card) {
  RectTransform* row = RectTransform::Create("Chips", card);
  PlaceTopLeft(row, kCardPadding, 84.0f, 0.0f, 0.0f);
  auto* group = row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  group->SetSpacing(12.0f);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  // The row grows to fit its chips, from its top-left corner.
  auto* fitter = row->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  AddChip(row, "Queue", palette::kAqua);
  AddChip(row, "Lobby", palette::kMint);
  AddChip(row, "Slides", palette::kSun);
  AddChip(row, "VIP", palette::kCoral);
}

void AddGrid(RectTransform* card) {
  RectTransform* grid = RectTransform::Create("Grid", card);
  PlaceTopLeft(grid, kCardPadding, 160.0f, 216.0f, 216.0f);
  auto* group = grid->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  group->SetCellSize({64.0f, 64.0f});
  group->SetSpacing({12.0f, 12.0f});
  group->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  group->SetConstraintCount(3);
  for (int i = 0; i < 9; ++i) {
    Box("Cell " + std::to_string(i + 1), grid, Hue(static_cast<float>(i) / 9.0f), false);
  }
}

// Bars in a column share its height; each keeps its own preferred width.
void AddColumn(RectTransform* card) {
  RectTransform* column = RectTransform::Create("Column", card);
  PlaceTopLeft(column, 264.0f, 160.0f, 222.0f, 216.0f);
  auto* group = column->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  group->SetSpacing(12.0f);
  group->SetChildForceExpandWidth(false);
  struct Bar {
    const char* caption;
    glm::vec4 color;
    float width;
  };
  const std::array<Bar, 3> bars = {{{"Gold", palette::kSun, 222.0f},
                                    {"Silver", palette::kMutedInk, 170.0f},
                                    {"Bronze", {0.8f, 0.52f, 0.3f, 1.0f}, 118.0f}}};
  for (const Bar& bar : bars) {
    engine::ui::Image* face = Box(bar.caption, column, bar.color, false);
    face->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredWidth(bar.width);
    engine::ui::Text* label = Label(face->rectTransform(), bar.caption, 24.0f,
                                    TextAnchor::MiddleLeft, palette::kBackdrop, true);
    label->rectTransform()->SetOffsetMin({14.0f, 0.0f});
  }
}

}  // namespace

void BuildLayoutCard(RectTransform* card, GalleryIndex&) {
  AddChipRow(card);
  AddGrid(card);
  AddColumn(card);
}

void BuildTextAndMeshCard(RectTransform* card, GalleryIndex& index) {
  Place(Label(card,
              "<b>Rich text</b> mixes <color=#FFD23F>sunny</color> and "
              "<color=#4FD8FF>watery</color> colours, <size=40>big</size> and "
              "<size=20>small</size> sizes, and <b><color=#FF7A59>bold</color></b> words.",
              28.0f, TextAnchor::UpperLeft),
        kCardPadding, 80.0f, 462.0f, 150.0f);
  RectTransform* star = RectTransform::Create("Star", card);
  PlaceTopLeft(star, kCardPadding, 244.0f, 136.0f, 136.0f);
  star->gameObject()->AddComponent<StarGraphic>()->SetColor(palette::kSun);
  RectTransform* wave = RectTransform::Create("Wave", card);
  PlaceTopLeft(wave, 180.0f, 244.0f, 306.0f, 136.0f);
  auto* waves = wave->gameObject()->AddComponent<WaveGraphic>();
  waves->SetColor(palette::kAqua);
  index.wave = waves;
}

}  // namespace scenes::gallery

#include "scenes/gallery/gallery_scene_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "scenes/gallery/gallery_controls.h"
#include "scenes/gallery/gallery_index.h"
#include "scenes/gallery/gallery_kit.h"
#include "scenes/gallery/gallery_layouts.h"
#include "scenes/gallery/gallery_lists.h"
#include "scenes/gallery/gallery_world.h"
#include "scenes/gallery/page_fitter.h"

namespace scenes {
namespace {

using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using gallery::Place;
using gallery::PlaceTopLeft;
namespace palette = gallery::palette;

// The page plan, in reference units from the page's top-left corner: the 3D window across
// the top, then three rows of two cards.
constexpr float kPageWidth = 1080.0f;
constexpr float kPageHeight = 1920.0f;
constexpr float kWorldHeight = 560.0f;
constexpr float kTitleHeight = 124.0f;
constexpr float kCaptionHeight = 48.0f;
constexpr float kLeft = 20.0f;
constexpr float kRight = 550.0f;
constexpr float kCardWidth = 510.0f;

// A screen canvas scaled from the 1080 × 1920 reference, always showing the whole page.
RectTransform* AddCanvas() {
  RectTransform* root = RectTransform::Create("Gallery Canvas");
  root->gameObject()->AddComponent<engine::ui::Canvas>();
  root->gameObject()->AddComponent<engine::ui::CanvasScaler>()->referenceResolution = {kPageWidth,
                                                                                       kPageHeight};
  root->gameObject()->AddComponent<gallery::PageFitter>();
  return root;
}

// The backdrop covers the canvas below the 3D window, side margins included, so the world
// behind the canvas shows only through the window.
void AddBackdrop(RectTransform* canvas) {
  RectTransform* backdrop =
      gallery::Box("Backdrop", canvas, palette::kBackdrop, false)->rectTransform();
  backdrop->SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
  backdrop->SetOffsetMin({0.0f, 0.0f});
  backdrop->SetOffsetMax({0.0f, kPageHeight * 0.5f - kWorldHeight});
}

RectTransform* AddPage(RectTransform* canvas) {
  RectTransform* page = RectTransform::Create("Page", canvas);
  page->SetSizeDelta({kPageWidth, kPageHeight});
  return page;
}

// A translucent strip across the whole canvas, `top` units below the page's top, so wide
// windows get it edge to edge too.
void AddBand(RectTransform* canvas, const std::string& name, float top, float height) {
  RectTransform* band =
      gallery::Box(name, canvas, {0.02f, 0.05f, 0.12f, 0.55f}, false)->rectTransform();
  band->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  band->SetOffsetMin({0.0f, kPageHeight * 0.5f - top - height});
  band->SetOffsetMax({0.0f, kPageHeight * 0.5f - top});
}

// The title over the 3D window, and a caption naming what the window shows, both on bands
// made before the page so that they lie under its texts.
void AddBands(RectTransform* canvas) {
  AddBand(canvas, "Title Band", 0.0f, kTitleHeight);
  AddBand(canvas, "Caption Band", kWorldHeight - kCaptionHeight, kCaptionHeight);
}

void AddHeadings(RectTransform* page) {
  Place(gallery::Label(page, "Splashfall UI gallery", 52.0f, TextAnchor::MiddleLeft, palette::kInk,
                       true),
        kLeft + 8.0f, 8.0f, 640.0f, 70.0f);
  Place(gallery::Label(page, "every widget of the toolkit, live", 28.0f, TextAnchor::MiddleLeft,
                       palette::kSun),
        kLeft + 8.0f, 76.0f, 640.0f, 40.0f);
  Place(gallery::Label(page,
                       "3D: camera, light, box, cylinder, sphere, capsule, slide tube, "
                       "billboards and text",
                       24.0f),
        kLeft + 8.0f, kWorldHeight - kCaptionHeight, kPageWidth - 2.0f * kLeft, kCaptionHeight);
}

// The 3D window: an empty rectangle the camera frames its little park in.
RectTransform* AddWorldWindow(RectTransform* page) {
  RectTransform* window = RectTransform::Create("World Window", page);
  PlaceTopLeft(window, 0.0f, kTitleHeight, kPageWidth,
               kWorldHeight - kTitleHeight - kCaptionHeight);
  return window;
}

void AddCards(RectTransform* page, gallery::GalleryIndex& index) {
  using gallery::Card;
  gallery::BuildButtonsCard(Card(page, "Buttons & toggles", kLeft, 580.0f, kCardWidth, 440.0f),
                            index);
  gallery::BuildFillsCard(Card(page, "Slider & filled images", kRight, 580.0f, kCardWidth, 440.0f),
                          index);
  gallery::BuildLayoutCard(Card(page, "Layout groups", kLeft, 1040.0f, kCardWidth, 400.0f), index);
  gallery::BuildTextAndMeshCard(
      Card(page, "Rich text & meshes", kRight, 1040.0f, kCardWidth, 400.0f), index);
  gallery::BuildListCard(Card(page, "Scroll list, 200 rows", kLeft, 1460.0f, kCardWidth, 440.0f),
                         index);
  gallery::BuildFadeCard(Card(page, "Canvas group fades", kRight, 1460.0f, kCardWidth, 440.0f),
                         index);
}

}  // namespace

void BuildGalleryScene() {
  RectTransform* canvas = AddCanvas();
  auto* index = canvas->gameObject()->AddComponent<gallery::GalleryIndex>();
  AddBackdrop(canvas);
  AddBands(canvas);
  RectTransform* page = AddPage(canvas);
  AddHeadings(page);
  index->worldWindow = AddWorldWindow(page);
  AddCards(page, *index);
  gallery::BuildWorldDemo(index->worldWindow.get());
}

}  // namespace scenes

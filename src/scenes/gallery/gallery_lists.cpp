#include "scenes/gallery/gallery_lists.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/vertical_layout_group.h"
#include "scenes/gallery/gallery_kit.h"
#include "scenes/gallery/star_graphic.h"

namespace scenes::gallery {
namespace {

using engine::ui::TextAnchor;

constexpr float kRowHeight = 72.0f;

// One row: a swatch whose hue steps by the golden ratio, so neighbours never look alike
// and a moved list is easy to tell from a still one, then the row's name and a figure.
void AddRow(RectTransform* content, int number) {
  glm::vec4 shade = number % 2 == 0 ? palette::kCard : glm::vec4(0.17f, 0.24f, 0.4f, 1.0f);
  engine::ui::Image* row = Box("Row " + std::to_string(number), content, shade, false);
  row->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(kRowHeight);
  RectTransform* rect = row->rectTransform();
  Place(Box("Swatch", rect, Hue(static_cast<float>(number) * 0.618034f), false), 12.0f, 12.0f,
        48.0f, 48.0f);
  Place(Label(rect, "Row " + std::to_string(number), 28.0f), 76.0f, 0.0f, 220.0f, kRowHeight);
  Place(Label(rect, std::to_string(number * 37 % 500 + 20) + " coins", 24.0f,
              TextAnchor::MiddleRight, palette::kMutedInk),
        250.0f, 0.0f, 180.0f, kRowHeight);
}

// The content column: a vertical group stacking the rows, sized to them by a fitter and
// pinned to the viewport's top.
RectTransform* AddContent(RectTransform* viewport) {
  RectTransform* content = RectTransform::Create("Content", viewport);
  content->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* group = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  group->SetPadding({8.0f, 8.0f, 8.0f, 8.0f});
  group->SetSpacing(6.0f);
  group->SetChildForceExpandHeight(false);
  auto* fitter = content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
  fitter->SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 1; i <= kListRows; ++i) {
    AddRow(content, i);
  }
  return content;
}

// What the hide button does: fade the panel, and switch its contents off or on with it.
void ToggleHidden(engine::ui::CanvasGroup* group, engine::ui::Text* caption) {
  const bool hide = group->interactable();
  group->SetInteractable(!hide);
  engine::ui::DOFade(group, hide ? 0.3f : 1.0f, 0.3f);
  caption->SetText(hide ? "Show panel" : "Hide panel");
}

void AddHideablePanel(RectTransform* card, GalleryIndex& index) {
  engine::ui::Image* panel =
      Place(Box("Hideable", card, palette::kInset, false), kCardPadding, 316.0f, 462.0f, 100.0f);
  auto* group = panel->gameObject()->AddComponent<engine::ui::CanvasGroup>();
  engine::ui::Button* inner =
      Place(MakeButton(panel->rectTransform(), "Inner Button", "Inside", palette::kViolet), 14.0f,
            14.0f, 200.0f, 72.0f);
  Place(Label(panel->rectTransform(), "follows its group: faded, then not interactable", 22.0f,
              TextAnchor::MiddleLeft, palette::kMutedInk),
        232.0f, 0.0f, 216.0f, 100.0f);

  engine::ui::Button* hide = Place(MakeButton(card, "Hide Button", "Hide panel", palette::kAqua),
                                   kCardPadding, 216.0f, 260.0f, 84.0f);
  auto* caption = hide->GetComponentInChildren<engine::ui::Text>();
  engine::Ref<engine::ui::CanvasGroup> groupRef(group);
  engine::Ref<engine::ui::Text> captionRef(caption);
  hide->onClick.AddListener([groupRef, captionRef] {
    if (groupRef && captionRef) {
      ToggleHidden(groupRef.get(), captionRef.get());
    }
  });
  index.hideableGroup = group;
  index.hideButton = hide;
  index.innerButton = inner;
}

}  // namespace

void BuildListCard(RectTransform* card, GalleryIndex& index) {
  engine::ui::Image* viewport =
      Place(Box("Viewport", card, palette::kInset), kCardPadding, kCardBody, 462.0f, 340.0f);
  viewport->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* scroll = viewport->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->content = AddContent(viewport->rectTransform());
  index.list = scroll;
}

void BuildFadeCard(RectTransform* card, GalleryIndex& index) {
  engine::ui::Image* breathing = Place(Box("Breathing", card, {0.16f, 0.5f, 0.72f, 1.0f}, false),
                                       kCardPadding, kCardBody, 462.0f, 120.0f);
  auto* group = breathing->gameObject()->AddComponent<engine::ui::CanvasGroup>();
  RectTransform* star = RectTransform::Create("Star", breathing->rectTransform());
  PlaceTopLeft(star, 16.0f, 16.0f, 88.0f, 88.0f);
  star->gameObject()->AddComponent<StarGraphic>()->SetColor(palette::kSun);
  Place(
      Label(breathing->rectTransform(), "This panel breathes: a looping fade of its group", 26.0f),
      120.0f, 0.0f, 326.0f, 120.0f);
  engine::ui::DOFade(group, 0.25f, 1.4f)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
  index.breathingGroup = group;

  Place(Label(card, "fades the panel below", 22.0f, TextAnchor::MiddleLeft, palette::kMutedInk),
        304.0f, 216.0f, 182.0f, 84.0f);
  AddHideablePanel(card, index);
}

}  // namespace scenes::gallery

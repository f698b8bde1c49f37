/*
 * Fills the scroll list with rows from the kit's template and binds the panels that fade. The rows
 * are made up front, and their colours and captions are worked out from the row number alone, so
 * each build gives the same list. The hide button keeps no flag of its own: it reads the state
 * from the canvas group it switches, and the two cannot drift apart.
 */
#include "scenes/gallery/gallery_lists.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "scenes/gallery/star_graphic.h"

namespace scenes::gallery {
namespace {

using engine::ui::WidgetKit;

// Hues step by the golden ratio, so neighbouring swatches never look alike and a moved
// list is easy to tell from a still one.
constexpr float kGoldenTurn = 0.618034f;

void AddRow(const WidgetKit& kit, engine::ui::RectTransform* content, int number) {
  const std::string name = "Row " + std::to_string(number);
  engine::ui::TemplateView row = kit.Make("list_row", content, name);
  if (!row) {
    return;
  }
  if (auto* face = row.Find<engine::ui::Image>("")) {
    // Even and odd rows take different colours, which gives the list its stripes.
    face->SetColor(kit.Color(number % 2 == 0 ? "card" : "cardAlt"));
  }
  if (auto* swatch = row.Find<engine::ui::Image>("Swatch")) {
    // The turns pass 1 from row 2 on (1.236), so this relies on Hue using only the fraction.
    swatch->SetColor(WidgetKit::Hue(static_cast<float>(number) * kGoldenTurn));
  }
  WidgetKit::SetCaption(row, "Name", name);
  // A made-up but repeatable amount from 20 to 519: row 14 gives 518 % 500 + 20 = 38.
  WidgetKit::SetCaption(row, "Value", std::to_string(number * 37 % 500 + 20) + " coins");
}

// What the hide button does: fade the panel, and switch its contents off or on with it.
void ToggleHidden(engine::ui::CanvasGroup* group, engine::ui::Text* caption) {
  // An interactable group counts as shown. The switch takes effect at once, while the fade runs
  // for 0.3 seconds.
  const bool hide = group->interactable();
  group->SetInteractable(!hide);
  engine::ui::DOFade(group, hide ? 0.3f : 1.0f, 0.3f);
  caption->SetText(hide ? "Show panel" : "Hide panel");
}

void BindHideablePanel(const GalleryCard& card, GalleryIndex& index) {
  auto* group = card.Find<engine::ui::CanvasGroup>("Hideable");
  auto* hide = card.Find<engine::ui::Button>("Hide Button");
  auto* caption = card.Find<engine::ui::Text>("Hide Button/Label");
  // A button without its panel or caption could not tell its state, so nothing is bound or
  // recorded.
  if (group == nullptr || hide == nullptr || caption == nullptr) {
    return;
  }
  engine::Ref<engine::ui::CanvasGroup> groupRef(group);
  engine::Ref<engine::ui::Text> captionRef(caption);
  hide->onClick.AddListener([groupRef, captionRef] {
    if (groupRef && captionRef) {
      ToggleHidden(groupRef.get(), captionRef.get());
    }
  });
  index.hideableGroup = group;
  index.hideButton = hide;
  index.innerButton = card.Find<engine::ui::Button>("Hideable/Inner Button");
}

}  // namespace

void BindListCard(const GalleryCard& card, GalleryIndex& index) {
  auto* scroll = card.Find<engine::ui::ScrollRect>("Viewport");
  // Without a content rectangle there is no parent for the rows, and index.list stays unset.
  if (scroll == nullptr || !scroll->content) {
    return;
  }
  for (int i = 1; i <= kListRows; ++i) {
    AddRow(card.kit, scroll->content.get(), i);
  }
  index.list = scroll;
}

void BindFadeCard(const GalleryCard& card, GalleryIndex& index) {
  if (auto* group = card.Find<engine::ui::CanvasGroup>("Breathing")) {
    // Fades down to 0.25 in 1.4 seconds and back up in the same time, without end.
    engine::ui::DOFade(group, 0.25f, 1.4f)
        .SetEase(engine::tween::Ease::InOutSine)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
    index.breathingGroup = group;
  }
  if (engine::ui::RectTransform* star = card.Rect("Breathing/Star")) {
    star->gameObject()->AddComponent<StarGraphic>()->SetColor(card.kit.Color("sun"));
  }
  BindHideablePanel(card, index);
}

}  // namespace scenes::gallery

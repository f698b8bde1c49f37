/*
 * Subscribes to its button's click in Start and passes clicks to OnListItemClicked. Index and Data
 * are read at the time of the click, so a row can be given other data without subscribing again.
 */
#include "puzzle/framework/ui/clickable_list_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reference_visitor.h"

namespace quillon {
namespace {
constexpr const char* kTag = "[ClickableListItem]";
}  // namespace

// Looked up on first use and kept; a failed lookup is tried again at the next call.
engine::ui::Button* ClickableListItem::UIButton() {
  if (!uiButton) {
    uiButton = GetComponent<engine::ui::Button>();
  }
  return uiButton.get();
}

void ClickableListItem::VisitReferences(engine::ReferenceVisitor& visit) {
  UIWidget::VisitReferences(visit);
  visit(uiButton);
}

void ClickableListItem::Start() {
  engine::ui::Button* button = UIButton();
  if (!button) {
    engine::Log::Error(kTag, "{} has no Button to click", gameObject()->name);
    return;
  }
  clickListener = button->onClick.AddListener([this] { OnClicked(); });
}

void ClickableListItem::OnDestroy() {
  // Uses the cached reference, so no component lookup happens during destruction.
  if (uiButton) {
    uiButton->onClick.RemoveListener(clickListener);
  }
}

void ClickableListItem::OnClicked() {
  if (OnListItemClicked) {
    OnListItemClicked(Index, Data);
  } else {
    engine::Log::Warning(kTag,
                         "OnListItemClicked has not been set on object " + gameObject()->name);
  }
}

}  // namespace quillon

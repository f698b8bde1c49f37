/*
 * Keeps pooled rows in just the placeholders that overlap the viewport. Each scroll event leads to
 * UpdateList, which first takes rows out at both ends of the live range and then fills outwards
 * from what is left. All of it rests on the placeholders' laid-out positions and the content's
 * offset, so the layout must be current before a range is computed. Subclasses supply the item
 * count and the binding of a row.
 */
#include "puzzle/framework/ui/recycling_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"

namespace quillon {

RecyclingList::RecyclingList(engine::GameObject* rowTemplate, engine::ui::RectTransform* container,
                             engine::ui::ScrollRect* scrollRect)
    : listContainer(container), listScrollRect(scrollRect) {
  if (auto* rect = rowTemplate ? rowTemplate->GetComponent<engine::ui::RectTransform>() : nullptr) {
    listItemSize = rect->rect().size();
  }
  engine::Transform* poolContainer = ObjectPool::CreatePoolContainer(container, "pool_container");
  listItemPool = std::make_unique<ObjectPool>(rowTemplate, 0, poolContainer,
                                              ObjectPool::PoolBehaviour::ObjectActivation);
}

RecyclingList::~RecyclingList() {
  if (listScrollRect) {
    listScrollRect->onValueChanged.RemoveListener(scrollListener);
  }
}

void RecyclingList::SubscribeToScrolling() {
  // A listener id of 0 means not subscribed yet, so calling this twice adds one listener.
  if (listScrollRect && scrollListener == 0) {
    scrollListener =
        listScrollRect->onValueChanged.AddListener([this](glm::vec2 p) { OnListScrolled(p); });
  }
}

void RecyclingList::OnListScrolled(glm::vec2 /*position*/) {
  UpdateList(false);
}

void RecyclingList::SyncPlaceholders(int count) {
  // A negative count is raised to 0 first, as the cast would turn it into a huge size.
  const size_t wanted = static_cast<size_t>(std::max(count, 0));
  // Surplus placeholders are kept for later. With 5 of them, a count of 3 switches off 3 and 4; a
  // later count of 6 switches all five on and creates one more.
  for (size_t i = 0; i < listItemPlaceholders.size(); ++i) {
    if (listItemPlaceholders[i]) {
      listItemPlaceholders[i]->gameObject()->SetActive(i < wanted);
    }
  }
  while (listItemPlaceholders.size() < wanted) {
    auto* placeholder = engine::ui::RectTransform::Create("list_item", listContainer.get());
    placeholder->SetSizeDelta(listItemSize);
    listItemPlaceholders.emplace_back(placeholder);
  }
}

void RecyclingList::ResetList() {
  listContainer->SetAnchoredPosition({0.0f, 0.0f});
  for (const auto& placeholder : listItemPlaceholders) {
    if (placeholder) {
      RemoveListItem(placeholder.get());
    }
  }
  // IsVisible reads positions and heights, so the layout is rebuilt before the range is refilled.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(listContainer.get());
  UpdateList(true);
}

void RecyclingList::UpdateList(bool reset) {
  if (ItemCount() == 0 || !listContainer) {
    return;
  }
  int start = 0;
  if (reset) {
    topItemIndex = 0;
  } else {
    RecycleList();
    topItemIndex = FillList(topItemIndex, -1);
    start = bottomItemIndex;
  }
  bottomItemIndex = FillList(start, +1);
}

// Returns the last visible index reached, or `start` itself when that is not visible. With 3 to 6
// in view, FillList(5, -1) visits 5, 4 and 3 and returns 3. Placeholders that already hold a row
// are passed over.
int RecyclingList::FillList(int start, int step) {
  int last = start;
  for (int i = start; i >= 0 && i < ItemCount() && IsVisible(i); i += step) {
    engine::ui::RectTransform* placeholder = listItemPlaceholders[static_cast<size_t>(i)].get();
    if (!RowIn(placeholder)) {
      AddListItem(i, placeholder, step < 0);
    }
    last = i;
  }
  return last;
}

void RecyclingList::RecycleList() {
  RecycleFromEnd(topItemIndex, +1);
  RecycleFromEnd(bottomItemIndex, -1);
  // The ends cross when no placeholder of the old range is still visible: for 2 to 5 the top walks
  // on to 6 while the bottom stays at 5.
  if (bottomItemIndex < topItemIndex) {
    FindRangeAfterJump();
  }
}

void RecyclingList::RecycleFromEnd(int& end, int step) {
  const int other = step > 0 ? bottomItemIndex : topItemIndex;
  while ((step > 0 ? end <= other : end >= other) && end >= 0 && end < ItemCount() &&
         !IsVisible(end)) {
    engine::ui::RectTransform* placeholder = listItemPlaceholders[static_cast<size_t>(end)].get();
    if (RowIn(placeholder)) {
      RemoveListItem(placeholder);
    }
    end += step;
  }
}

void RecyclingList::FindRangeAfterJump() {
  const int count = ItemCount();
  int from = topItemIndex < count ? topItemIndex : bottomItemIndex;
  from = std::clamp(from, 0, count - 1);
  const float y = listItemPlaceholders[static_cast<size_t>(from)]->anchoredPosition().y;
  // −y is the depth of the row's centre in the content. For y = −250, an offset of 900 has gone
  // past it, so the search runs down the list; an offset of 0 makes it run up.
  const int step = ScrollOffset() > -y ? +1 : -1;
  for (int i = from; i >= 0 && i < count; i += step) {
    if (IsVisible(i)) {
      topItemIndex = bottomItemIndex = i;
      return;
    }
  }
}

void RecyclingList::RemoveListItem(engine::ui::RectTransform* placeholder) {
  // An empty placeholder is a no-op, which lets ResetList call this for every one.
  if (placeholder->childCount() != 1) {
    return;
  }
  engine::GameObject* row = placeholder->GetChild(0)->gameObject();
  listItemPool->ReturnObjectToPool(row->GetComponent<PoolObject>());
  OnRowRemoved(row);
}

bool RecyclingList::IsVisible(int index) const {
  const engine::ui::RectTransform* placeholder =
      listItemPlaceholders[static_cast<size_t>(index)].get();
  if (!placeholder) {
    return false;
  }
  const float y = placeholder->anchoredPosition().y;
  const float h = placeholder->rect().height;
  const float s = ScrollOffset();
  // Both tests are strict, so touching an edge is not enough. With h = 100 and y = −50 the row
  // spans 0 to 100: it is visible at s = 99 but not at s = 100.
  return -y - h / 2.0f < s + ViewportHeight() && s < h / 2.0f - y;
}

float RecyclingList::ScrollOffset() const {
  return listContainer ? listContainer->anchoredPosition().y : 0.0f;
}

void RecyclingList::SetScrollOffset(float offset) {
  if (listContainer) {
    listContainer->SetAnchoredPosition({listContainer->anchoredPosition().x, offset});
  }
}

float RecyclingList::ViewportHeight() const {
  const engine::ui::RectTransform* view = listScrollRect ? listScrollRect->viewRect() : nullptr;
  return view ? view->rect().height : 0.0f;
}

engine::GameObject* RecyclingList::RowIn(const engine::ui::RectTransform* placeholder) {
  if (!placeholder || placeholder->childCount() == 0) {
    return nullptr;
  }
  return placeholder->GetChild(0)->gameObject();
}

}  // namespace quillon

/*
 * Adds one expandable row to the recycling list by changing the height of that row's placeholder.
 * Expanding or collapsing animates both the height and the content's scroll offset, holds the
 * scroll view, and runs a routine that updates the list each frame. IsExpandingOrCollapsing stays
 * set from the request until the height animation's callback clears it, and further requests are
 * ignored meanwhile.
 */
#include "puzzle/framework/ui/expanding_list.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "puzzle/framework/ui/ui_animation.h"
#include "puzzle/framework/utilities/routine_starter.h"

namespace quillon {

ExpandingList::ExpandingList(engine::GameObject* rowTemplate, engine::ui::RectTransform* container,
                             engine::ui::ScrollRect* scrollRect, float expandAnimDuration)
    : RecyclingList(rowTemplate, container, scrollRect), expandAnimDuration(expandAnimDuration) {}

void ExpandingList::SetupPlaceholders(int count) {
  SubscribeToScrolling();
  if (listItemPlaceholders.empty()) {
    SyncPlaceholders(count);
  }
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(listContainer.get());
  Reset();
}

void ExpandingList::Reset() {
  // The height is put back before the index is cleared, since the index is what finds the
  // placeholder.
  if (expandedItemIndex >= 0 && expandedItemIndex < ItemCount()) {
    auto& placeholder = listItemPlaceholders[static_cast<size_t>(expandedItemIndex)];
    placeholder->SetSizeDelta({placeholder->sizeDelta().x, ListItemSize().y});
  }
  expandedItemIndex = -1;
  ResetList();
}

void ExpandingList::FitPlaceholder(int index, engine::ui::RectTransform* placeholder,
                                   bool addingOnTop) {
  const float height = index == expandedItemIndex ? expandedHeight : ListItemSize().y;
  // A row added on top pushes down what is below it: growing from 100 to 420 moves those rows by
  // 320, so the scroll offset grows by 320 to keep the view still.
  const float growth = height - placeholder->rect().height;
  if (addingOnTop && growth != 0.0f) {
    SetScrollOffset(ScrollOffset() + growth);
  }
  placeholder->SetSizeDelta({placeholder->sizeDelta().x, height});
  engine::ui::LayoutRebuilder::MarkLayoutForRebuild(listContainer.get());
}

void ExpandingList::ExpandListItem(int index, float extraHeight) {
  if (IsExpandingOrCollapsing || index < 0 || index >= ItemCount()) {
    return;
  }
  // Done before the flag is set below, because CollapseListItem refuses to run while it is set.
  // Passing true leaves the scrolling, the following and the release to this expansion.
  if (expandedItemIndex != -1) {
    CollapseListItem(expandedItemIndex, true);
  }
  IsExpandingOrCollapsing = true;
  const float height = ListItemSize().y + extraHeight;
  engine::ui::RectTransform* placeholder = listItemPlaceholders[static_cast<size_t>(index)].get();
  // Needs the old expandedItemIndex and expandedHeight to allow for the row that is collapsing, so
  // both are updated only afterwards.
  ScrollToMiddle(placeholder, height, index);
  expandedItemIndex = index;
  expandedHeight = height;
  AnimateHeight(placeholder, height, true, false);
  HoldScrollView();
  StartFollowing();
  SetRowExpanded(index, true);
}

void ExpandingList::CollapseListItem(int index, bool isExpandingNewItem) {
  if (IsExpandingOrCollapsing || index != expandedItemIndex || index < 0) {
    return;
  }
  IsExpandingOrCollapsing = true;
  engine::ui::RectTransform* placeholder = listItemPlaceholders[static_cast<size_t>(index)].get();
  AnimateHeight(placeholder, ListItemSize().y, !isExpandingNewItem, true);
  if (!isExpandingNewItem) {
    ScrollToMiddle(placeholder, ListItemSize().y, index);
    expandedItemIndex = -1;
    HoldScrollView();
    StartFollowing();
  }
  SetRowExpanded(index, false);
}

void ExpandingList::ScrollToMiddle(engine::ui::RectTransform* placeholder, float height,
                                   int index) {
  const float s = ScrollOffset();
  const float view = ViewportHeight();
  const float rowHeight = ListItemSize().y;
  const float top = -placeholder->anchoredPosition().y - placeholder->rect().height / 2.0f;
  float centre = top + height / 2.0f;
  // The expanded row above will shrink and lift this one: at 420 against a normal 100, by 320.
  if (expandedItemIndex != -1 && expandedItemIndex < index) {
    centre -= expandedHeight - rowHeight;
  }
  float move = centre - (s + view / 2.0f);
  const float rowTopAfter = centre - height / 2.0f - move;
  // Holds for a row taller than the view. With s 0, view 600, top 1000 and height 800, centre is
  // 1400 and move 1100, which would put the row's top 100 above the view; move becomes 1000 and
  // the tops line up.
  if (rowTopAfter < s) {
    move -= s - rowTopAfter;
  }
  if (move > 0.0f) {
    float contentHeight = listContainer->rect().height;
    if (expandedItemIndex == -1) {
      contentHeight += height - rowHeight;
    }
    move = std::min(move, contentHeight - s - view);
  } else if (move < 0.0f && s < std::abs(move)) {
    // Stops at the start of the content, where the offset is 0.
    move = -s;
  }
  UIAnimation* scroll =
      UIAnimation::PositionY(listContainer->gameObject(), s + move, expandAnimDuration);
  scroll->style = UIAnimation::Style::EaseOut;
  scroll->startOnFirstFrame = true;
  scroll->Play();
}

void ExpandingList::AnimateHeight(engine::ui::RectTransform* placeholder, float height,
                                  bool releaseAtEnd, bool tellCollapsed) {
  UIAnimation* grow = UIAnimation::Height(placeholder->gameObject(), height, expandAnimDuration);
  grow->style = UIAnimation::Style::EaseOut;
  grow->startOnFirstFrame = true;
  // The callback captures this, so it checks the weak token before touching a member; target
  // guards the placeholder in the same way.
  std::weak_ptr<bool> listAlive = alive;
  engine::Ref<engine::ui::RectTransform> target(placeholder);
  grow->OnAnimationFinished = [this, listAlive, target, releaseAtEnd,
                               tellCollapsed](engine::GameObject*) {
    if (listAlive.expired()) {
      return;
    }
    if (tellCollapsed && target) {
      if (engine::GameObject* row = RowIn(target.get())) {
        TellCollapsed(row);
      }
    }
    // False for a row collapsing to make way for another, whose own animation does the release.
    if (releaseAtEnd) {
      ReleaseScrollView();
      IsExpandingOrCollapsing = false;
    }
  };
  grow->Play();
}

void ExpandingList::HoldScrollView() {
  if (listScrollRect) {
    listScrollRect->StopMovement();
    listScrollRect->SetEnabled(false);
  }
}

void ExpandingList::ReleaseScrollView() {
  // Laid out first, so the scroll view measures the content at its final height and does
  // not pull it back to where the last frame's layout ended.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(listContainer.get());
  if (listScrollRect) {
    listScrollRect->SetEnabled(true);
  }
}

void ExpandingList::StartFollowing() {
  RoutineStarter::Start(FollowList(this, alive));
}

engine::Routine ExpandingList::FollowList(ExpandingList* list, std::weak_ptr<bool> alive) {
  while (!alive.expired() && list->IsExpandingOrCollapsing) {
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(list->listContainer.get());
    co_await engine::EndOfFrame();
    // Checked again because the list may have been destroyed during the wait.
    if (!alive.expired()) {
      list->UpdateList(false);
    }
  }
}

}  // namespace quillon

#pragma once
// The part of ExpandableListHandler<T> that does not depend on the data type: the expanded
// row's index and height, the expand and collapse animations, centring the row in the view
// and following the layout while it moves.
//
// Centring a row of new height H whose placeholder's top is T, with s the scroll offset, V
// the viewport's height and R the row height:
//   c = T + H/2, less (expandedHeight − R) when a row above it is expanded (it shrinks);
//   g = c − (s + V/2), the move that centres it; if that would put its top above the view,
//   g shrinks so the top stays in view;
//   g > 0 is capped so the view never passes the content's end (the content being H − R
//   longer when no row was expanded yet); g < 0 never goes above the start.
#include <memory>

#include "engine/core/routine.h"
#include "puzzle/framework/ui/recycling_list.h"

namespace quillon {

class ExpandingList : public RecyclingList {
 public:
  ExpandingList(engine::GameObject* rowTemplate, engine::ui::RectTransform* container,
                engine::ui::ScrollRect* scrollRect, float expandAnimDuration);

  // Set at construction.
  float expandAnimDuration;

  // Runtime state.
  int expandedItemIndex = -1;
  float expandedHeight = 0.0f;
  bool IsExpandingOrCollapsing = false;

  void Reset();
  // Ignored while a row animates; collapses the expanded row first.
  void ExpandListItem(int index, float extraHeight);
  // Ignored while a row animates or when `index` is not the expanded row.
  void CollapseListItem(int index, bool isExpandingNewItem);

 protected:
  int ItemCount() const override { return static_cast<int>(listItemPlaceholders.size()); }
  virtual void SetRowExpanded(int index, bool expanded) = 0;
  virtual void TellCollapsed(engine::GameObject* row) = 0;

  // Creates the placeholders once, lays them out and fills the view.
  void SetupPlaceholders(int count);
  // The placeholder's height for the row it is about to hold; a placeholder filled above
  // the view moves the content by its growth so the rows in view stay where they are.
  void FitPlaceholder(int index, engine::ui::RectTransform* placeholder, bool addingOnTop);

 private:
  void ScrollToMiddle(engine::ui::RectTransform* placeholder, float height, int index);
  void HoldScrollView();
  void ReleaseScrollView();
  void AnimateHeight(engine::ui::RectTransform* placeholder, float height, bool releaseAtEnd,
                     bool tellCollapsed);
  void StartFollowing();
  static engine::Routine FollowList(ExpandingList* list, std::weak_ptr<bool> alive);

  // Read by routines and callbacks that may outlive the list.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace quillon

#pragma once
// What the framework's two list controllers share: one empty placeholder of the row's size
// per data object inside the scroll content (so the content has its full height), and real
// row objects from a pool only in the placeholders that overlap the viewport, handed back
// as they scroll out. The controllers say how a row is added and removed.
//
// Coordinates follow the content's vertical layout: placeholder i sits at anchored y (its
// centre, negative downwards) with height h; s is the content's anchored y (how far it has
// been scrolled up) and V the viewport's height. It is visible exactly when its top −y − h/2
// lies above the viewport's bottom (s + V) and its bottom h/2 − y lies below its top (s).
//
// UpdateList keeps [topItemIndex, bottomItemIndex] the range of visible placeholders:
//  1. recycle: from each end of the range inwards, hand back the rows of placeholders that
//     left the view; a jump past every live row restarts the range at the first visible
//     placeholder in the direction of the move;
//  2. fill: walk outwards from each end while placeholders are visible, giving each a row.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "puzzle/framework/utilities/object_pool.h"

namespace quillon {

class RecyclingList {
 public:
  RecyclingList(engine::GameObject* rowTemplate, engine::ui::RectTransform* container,
                engine::ui::ScrollRect* scrollRect);
  virtual ~RecyclingList();
  RecyclingList(const RecyclingList&) = delete;
  RecyclingList& operator=(const RecyclingList&) = delete;

  // Set at construction.
  engine::Ref<engine::ui::RectTransform> listContainer;
  engine::Ref<engine::ui::ScrollRect> listScrollRect;
  std::unique_ptr<ObjectPool> listItemPool;

  // Runtime state.
  std::vector<engine::Ref<engine::ui::RectTransform>> listItemPlaceholders;
  int topItemIndex = 0;
  int bottomItemIndex = 0;

  // The row template's size.
  glm::vec2 ListItemSize() const { return listItemSize; }
  void OnListScrolled(glm::vec2 position);

 protected:
  // How many placeholders may hold rows.
  virtual int ItemCount() const = 0;
  virtual void AddListItem(int index, engine::ui::RectTransform* placeholder, bool addingOnTop) = 0;
  // Called with the row object already back in the pool.
  virtual void OnRowRemoved(engine::GameObject* row) = 0;

  void SubscribeToScrolling();
  // Placeholders for `count` data objects: reused, added, and the surplus deactivated.
  void SyncPlaceholders(int count);
  // Content back at the top, every row back in the pool, layout rebuilt, range refilled.
  void ResetList();
  void UpdateList(bool reset);
  void RemoveListItem(engine::ui::RectTransform* placeholder);
  bool IsVisible(int index) const;
  float ScrollOffset() const;
  void SetScrollOffset(float offset);
  float ViewportHeight() const;
  // A live row object in the placeholder, or none.
  static engine::GameObject* RowIn(const engine::ui::RectTransform* placeholder);

 private:
  int FillList(int start, int step);
  void RecycleList();
  void RecycleFromEnd(int& end, int step);
  void FindRangeAfterJump();

  glm::vec2 listItemSize{0.0f};
  engine::ListenerId scrollListener = 0;
};

}  // namespace quillon

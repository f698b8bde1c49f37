#pragma once
// A fixed-height row of a RecyclableListHandler<T>. Initialize runs once per row object,
// Setup each time the row is bound to a data object, Removed when it goes back to the pool.
#include "puzzle/framework/ui/clickable_list_item.h"

namespace quillon {

template <class T>
class RecyclableListItem : public ClickableListItem {
 public:
  virtual void Initialize(const T& /*dataObject*/) {}
  virtual void Setup(const T& /*dataObject*/) {}
  virtual void Removed() {}
};

}  // namespace quillon

#pragma once
// A row of an ExpandableListHandler<T>: it can ask its controller to expand it by some
// extra height (collapsing whichever row was expanded) or to collapse it again. Initialize
// runs once per row object, Setup each time it is bound (with whether it is the expanded
// row), Collapsed when a collapse animation has ended, Removed when it goes to the pool.
#include "puzzle/framework/ui/ui_widget.h"

namespace quillon {

template <class T>
class ExpandableListHandler;

template <class T>
class ExpandableListItem : public UIWidget {
 public:
  // Runtime state, set by the controller; the controller is none once it is gone.
  int Index = 0;
  quillon::ExpandableListHandler<T>* ExpandableListHandler = nullptr;
  bool IsExpanded = false;

  virtual void Initialize(const T& /*dataObject*/) {}
  virtual void Setup(const T& /*dataObject*/, bool /*isExpanded*/) {}
  virtual void Collapsed() {}
  virtual void Removed() {}

  void Expand(float extraHeight) {
    if (ExpandableListHandler) {
      ExpandableListHandler->ExpandListItem(Index, extraHeight);
    }
  }
  void Collapse() {
    if (ExpandableListHandler) {
      ExpandableListHandler->CollapseListItem(Index, false);
    }
  }
};

}  // namespace quillon

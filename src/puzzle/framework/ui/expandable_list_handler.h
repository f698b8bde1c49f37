#pragma once
// A long list in a vertical scroll view that keeps only the visible rows alive (see
// RecyclingList), where one row at a time can be expanded to a greater height. Expanding
// animates the row's placeholder to its new height while the content scrolls so the row
// ends up centred (its top kept in view when it is taller than the view, and never past
// either end of the content); the scroll view is held still meanwhile and the list follows
// the moving layout every frame.
//
//   ExpandableListHandler<Pack> packs(data, rowTemplate, content, scrollRect, 0.3f);
//   packs.Setup();
//   row->Expand(420.0f);   // from a row's own click handler
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "puzzle/framework/ui/expandable_list_item.h"
#include "puzzle/framework/ui/expanding_list.h"

namespace quillon {

template <class T>
class ExpandableListHandler : public ExpandingList {
 public:
  using Item = ExpandableListItem<T>;

  ExpandableListHandler(std::vector<T> dataObjects, Item* listItemTemplate,
                        engine::ui::RectTransform* listContainer,
                        engine::ui::ScrollRect* listScrollRect, float expandAnimDuration)
      : ExpandingList(listItemTemplate ? listItemTemplate->gameObject() : nullptr, listContainer,
                      listScrollRect, expandAnimDuration),
        dataObjects(std::move(dataObjects)),
        listItemTemplate(listItemTemplate) {}

  ~ExpandableListHandler() override {
    for (const auto& poolObject : listItemPool->poolObjects) {
      if (Item* row = poolObject ? poolObject->template GetComponent<Item>() : nullptr) {
        row->ExpandableListHandler = nullptr;
      }
    }
  }

  // Set by the owner.
  std::vector<T> dataObjects;
  engine::Ref<Item> listItemTemplate;
  std::function<void(Item*)> OnItemCreated;

  void Setup() { SetupPlaceholders(static_cast<int>(dataObjects.size())); }

  // Binds every live row to its data object again.
  void Refresh() {
    for (int i = topItemIndex; i <= bottomItemIndex && i < ItemCount(); ++i) {
      if (Item* row = RowAt(i)) {
        row->IsExpanded = i == expandedItemIndex;
        row->Setup(dataObjects[static_cast<size_t>(i)], row->IsExpanded);
      }
    }
  }

  Item* RowAt(int index) const {
    engine::GameObject* row = RowIn(listItemPlaceholders[static_cast<size_t>(index)].get());
    return row ? row->GetComponent<Item>() : nullptr;
  }

 protected:
  void AddListItem(int index, engine::ui::RectTransform* placeholder, bool addingOnTop) override {
    bool instantiated = false;
    engine::GameObject* object = listItemPool->GetObject(placeholder, instantiated);
    Item* row = object ? object->GetComponent<Item>() : nullptr;
    if (!row) {
      return;
    }
    FitPlaceholder(index, placeholder, addingOnTop);
    row->RectT()->Stretch();
    row->Index = index;
    row->ExpandableListHandler = this;
    const T& data = dataObjects[static_cast<size_t>(index)];
    if (instantiated) {
      if (OnItemCreated) {
        OnItemCreated(row);
      }
      row->Initialize(data);
    }
    row->IsExpanded = index == expandedItemIndex;
    row->Setup(data, row->IsExpanded);
  }

  void OnRowRemoved(engine::GameObject* object) override {
    if (Item* row = object->GetComponent<Item>()) {
      row->Removed();
    }
  }

  void SetRowExpanded(int index, bool expanded) override {
    if (Item* row = RowAt(index)) {
      row->IsExpanded = expanded;
    }
  }

  void TellCollapsed(engine::GameObject* object) override {
    if (Item* row = object->GetComponent<Item>()) {
      row->Collapsed();
    }
  }
};

}  // namespace quillon

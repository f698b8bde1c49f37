/*
 * Joins typed data objects to pooled row components. The base class works out which indices are in
 * view and calls AddListItem for each one that needs a row; that hook binds the row to the data
 * object of the same index and passes clicks back to the owner as a const T&. The owner's
 * callbacks have to be set before Setup, because the first rows are made and wired inside it.
 */
#pragma once
// A long list of fixed-height, clickable rows in a vertical scroll view that keeps only the
// visible rows alive (see RecyclingList). Owned by the screen that shows it.
//
//   RecyclableListHandler<LevelData> list(levels, rowTemplate, content, scrollRect);
//   list.OnListItemClicked = [](const LevelData& level) { ... };
//   list.Setup();
#include <any>
#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/layout_rebuilder.h"
#include "puzzle/framework/ui/recyclable_list_item.h"
#include "puzzle/framework/ui/recycling_list.h"

namespace quillon {

template <class T>
class RecyclableListHandler : public RecyclingList {
 public:
  using Item = RecyclableListItem<T>;

  RecyclableListHandler(std::vector<T> dataObjects, Item* listItemTemplate,
                        engine::ui::RectTransform* listContainer,
                        engine::ui::ScrollRect* listScrollRect)
      : RecyclingList(listItemTemplate ? listItemTemplate->gameObject() : nullptr, listContainer,
                      listScrollRect),
        dataObjects(std::move(dataObjects)),
        listItemTemplate(listItemTemplate) {}

  // Set by the owner.
  std::vector<T> dataObjects;
  engine::Ref<Item> listItemTemplate;
  std::function<void(Item*)> OnListItemCreated;
  std::function<void(const T&)> OnListItemClicked;

  void Setup() {
    SubscribeToScrolling();
    // Placeholders must exist before the reset, which fills the view through them.
    SyncPlaceholders(ItemCount());
    Reset();
  }

  void Reset() { ResetList(); }

  void UpdateDataObjects(std::vector<T> newData) {
    dataObjects = std::move(newData);
    SyncPlaceholders(ItemCount());
    // The reset also empties placeholders beyond the new count, so no row stays bound to an old
    // object.
    Reset();
  }

  // Binds every live row to its data object again.
  void Refresh() {
    // With no data both ends of the range can be 0; the ItemCount test then keeps index 0 from
    // being read.
    for (int i = topItemIndex; i <= bottomItemIndex && i < ItemCount(); ++i) {
      if (Item* row = RowAt(i)) {
        row->Setup(dataObjects[static_cast<size_t>(i)]);
      }
    }
  }

  Item* RowAt(int index) const {
    engine::GameObject* row = RowIn(listItemPlaceholders[static_cast<size_t>(index)].get());
    return row ? row->GetComponent<Item>() : nullptr;
  }

 protected:
  int ItemCount() const override { return static_cast<int>(dataObjects.size()); }

  void AddListItem(int index, engine::ui::RectTransform* placeholder, bool) override {
    bool instantiated = false;
    engine::GameObject* object = listItemPool->GetObject(placeholder, instantiated);
    Item* row = object ? object->GetComponent<Item>() : nullptr;
    if (!row) {
      return;
    }
    const T& data = dataObjects[static_cast<size_t>(index)];
    row->Index = index;
    if (OnListItemClicked) {
      row->Data = data;
      row->OnListItemClicked = [this](int, const std::any& clicked) { OnItemClicked(clicked); };
    }
    // A reused row skips this block and goes straight to Setup; for a new one the owner's hook
    // runs before Initialize.
    if (instantiated) {
      if (OnListItemCreated) {
        OnListItemCreated(row);
      }
      row->Initialize(data);
    }
    row->Setup(data);
  }

  void OnRowRemoved(engine::GameObject* object) override {
    if (Item* row = object->GetComponent<Item>()) {
      row->Removed();
    }
  }

 private:
  void OnItemClicked(const std::any& data) {
    if (OnListItemClicked) {
      // The cast must name the type stored in row->Data, since any_cast throws on a mismatch.
      OnListItemClicked(std::any_cast<const T&>(data));
    }
  }
};

}  // namespace quillon

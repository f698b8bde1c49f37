/*
 * Fills the list with pooled category items and sends their presses on: Setup leaves the
 * category's index and the pack's address in each item, and OnCategoryListItemClicked turns them
 * back into arguments for OnCategorySelected.
 */
#include "puzzle/ui/pack_item_ui.h"

#include "engine/core/reference_visitor.h"
#include "puzzle/ui/category_item_ui.h"

namespace Lexigrid {

void PackItemUI::Setup(const PackInfo& packInfo, ObjectPool& categoryItemPool) {
  if (displayNameText) {
    displayNameText->SetText(packInfo.packName);
  }
  engine::Ref<PackItemUI> self(this);
  for (size_t i = 0; i < packInfo.categoryInfos.size(); ++i) {
    auto* item = categoryItemPool.GetObject<CategoryItemUI>(categoryListContainer.get());
    if (item == nullptr) {
      continue;
    }
    item->Setup(packInfo, packInfo.categoryInfos[i]);
    item->Index = static_cast<int>(i);
    // This is an address, not a copy, so the PackInfo must outlive the items' use.
    item->Data = &packInfo;
    item->OnListItemClicked = [self](int index, const std::any& data) {
      if (self) {
        self->OnCategoryListItemClicked(index, data);
      }
    };
  }
  TintGraphics(coloredGraphics, packInfo.color);
}

void PackItemUI::OnCategoryListItemClicked(int index, const std::any& data) {
  // The cast needs exactly the pointer type stored in Setup; anything else yields null and the
  // press is ignored.
  const PackInfo* const* pack = std::any_cast<const PackInfo*>(&data);
  if (pack != nullptr && OnCategorySelected) {
    OnCategorySelected(**pack, index);
  }
}

void PackItemUI::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(displayNameText, categoryListContainer, coloredGraphics);
}

}  // namespace Lexigrid

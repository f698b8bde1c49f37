#pragma once
// One pack in the pack list: its title over its categories, each a CategoryItemUI taken
// from the screen controller's pool; pressing a category tells OnCategorySelected.
#include <any>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "puzzle/data/pack_info.h"
#include "puzzle/utilities/object_pool.h"

namespace Lexigrid {

class PackItemUI : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<engine::ui::Text> displayNameText;
  engine::Ref<engine::ui::RectTransform> categoryListContainer;
  std::vector<engine::Ref<engine::ui::Graphic>> coloredGraphics;
  std::function<void(const PackInfo& packInfo, int categoryIndex)> OnCategorySelected;

  void Setup(const PackInfo& packInfo, ObjectPool& categoryItemPool);
  void VisitReferences(engine::ReferenceVisitor& visit) override;

 private:
  void OnCategoryListItemClicked(int index, const std::any& data);
};

}  // namespace Lexigrid

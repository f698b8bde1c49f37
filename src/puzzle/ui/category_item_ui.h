#pragma once
// One category in a pack's list: its name, the range of its game level numbers, and a
// play, lock or completed icon. A locked category cannot be pressed.
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "puzzle/data/pack_info.h"
#include "puzzle/framework/ui/clickable_list_item.h"

namespace Lexigrid {

class CategoryItemUI : public quillon::ClickableListItem {
 public:
  static constexpr const char* kNoLevelsText = "THERE ARE NO LEVELS IN THIS CATEGORY!";

  // Set in the scene.
  engine::Ref<engine::ui::Text> categoryNameText;
  engine::Ref<engine::ui::Text> numberOfLevelsText;
  engine::Ref<engine::GameObject> playIcon;
  engine::Ref<engine::GameObject> lockedIcon;
  engine::Ref<engine::GameObject> completedIcon;
  std::vector<engine::Ref<engine::ui::Graphic>> coloredGraphics;

  void Setup(const PackInfo& packInfo, const CategoryInfo& categoryInfo);
  void VisitReferences(engine::ReferenceVisitor& visit) override;
};

// Tints every graphic of `graphics` that is still there.
void TintGraphics(const std::vector<engine::Ref<engine::ui::Graphic>>& graphics, glm::vec4 color);

}  // namespace Lexigrid

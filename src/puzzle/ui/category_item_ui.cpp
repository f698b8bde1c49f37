/*
 * Fills one category row from its pack and category data, asking the game controller for the
 * locked and completed states. Those two answers drive the icons and the button, and the pack
 * supplies the tint. Widgets that are not set are skipped one by one, so a partial layout still
 * works.
 */
#include "puzzle/ui/category_item_ui.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "puzzle/game/game_controller.h"

namespace Lexigrid {

void TintGraphics(const std::vector<engine::Ref<engine::ui::Graphic>>& graphics, glm::vec4 color) {
  for (const engine::Ref<engine::ui::Graphic>& graphic : graphics) {
    if (graphic) {
      graphic->SetColor(color);
    }
  }
}

void CategoryItemUI::Setup(const PackInfo& packInfo, const CategoryInfo& categoryInfo) {
  if (categoryNameText) {
    categoryNameText->SetText(categoryInfo.displayName);
  }
  const auto& levels = categoryInfo.LevelDatas;
  if (numberOfLevelsText) {
    // The range comes from the first and last entries alone, so the list must be in ascending
    // level number. Levels 11 to 20 read "Levels 11 - 20", and a lone level 5 reads "Levels 5 -
    // 5".
    numberOfLevelsText->SetText(levels.empty() ? std::string(kNoLevelsText)
                                               : fmt::format("Levels {0} - {1}",
                                                             levels.front()->GameLevelNumber,
                                                             levels.back()->GameLevelNumber));
  }
  const GameController* controller = GameController::Instance();
  // Without a controller both flags are false, so the row shows as playable. LevelItemUI takes the
  // opposite default and locks.
  const bool locked = controller != nullptr && controller->IsCategoryLocked(categoryInfo);
  const bool completed = controller != nullptr && controller->IsCategoryCompleted(categoryInfo);
  if (playIcon) {
    // The play icon gives way to either flag, but the lock and completed icons are independent of
    // each other and both show if both flags hold.
    playIcon->SetActive(!locked && !completed);
  }
  if (lockedIcon) {
    lockedIcon->SetActive(locked);
  }
  if (completedIcon) {
    completedIcon->SetActive(completed);
  }
  if (engine::ui::Button* button = UIButton()) {
    button->SetInteractable(!locked);
  }
  TintGraphics(coloredGraphics, packInfo.color);
}

void CategoryItemUI::VisitReferences(engine::ReferenceVisitor& visit) {
  ClickableListItem::VisitReferences(visit);
  visit(categoryNameText, numberOfLevelsText, playIcon, lockedIcon, completedIcon, coloredGraphics);
}

}  // namespace Lexigrid

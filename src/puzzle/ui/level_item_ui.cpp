/*
 * Fills one level row: its number, a preview of its letters, and its lock state. The game
 * controller decides locked and completed, and those flags control the button, the preview and the
 * animation that marks an open, unfinished level. Preview sizes come from a table by letter count,
 * with the scene's own values as fallback.
 */
#include "puzzle/ui/level_item_ui.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "puzzle/game/game_controller.h"
#include "puzzle/ui/category_item_ui.h"
#include "puzzle/ui/ui_animation.h"

namespace Lexigrid {

// The first matching row wins. Unlike the letter wheel's table there is no fall back to the last
// row; null tells Setup to use the defaults.
const LevelItemUI::LevelPreviewSetting* LevelItemUI::PreviewSettingFor(int letterCount) const {
  for (const LevelPreviewSetting& setting : letterPreviewSettings) {
    if (setting.letterCount == letterCount) {
      return &setting;
    }
  }
  return nullptr;
}

void LevelItemUI::Setup(const LevelData& levelData, glm::vec4 packColor) {
  engine::ui::RectTransform* previewRect =
      levelPreview ? engine::ui::RectTransform::Of(levelPreview->gameObject()) : nullptr;
  engine::ui::Text* previewText = levelPreview ? levelPreview->text() : nullptr;
  // The scene's values must be saved before the first overwrite below. Without the flag, a second
  // Setup on the same item would take the previous level's sizes for the defaults.
  if (!initialized && previewText != nullptr) {
    initialized = true;
    defaultRadius = levelPreview->radius;
    defaultFontSize = previewText->fontSize();
    defaultYPos = previewRect->anchoredPosition().y;
  }
  const GameController* controller = GameController::Instance();
  // With no controller to ask, the level counts as locked, so it cannot be pressed and its preview
  // stays hidden.
  const bool locked = controller == nullptr || controller->IsLevelLocked(levelData);
  const bool completed = controller != nullptr && controller->IsLevelCompleted(levelData);
  if (lockedIndicator) {
    lockedIndicator->SetActive(locked);
  }
  if (engine::ui::Button* button = UIButton()) {
    button->SetInteractable(!locked);
  }
  if (displayNameText) {
    displayNameText->SetText(fmt::format("Level {0}", levelData.GameLevelNumber));
  }
  if (previewText != nullptr) {
    levelPreview->gameObject()->SetActive(!locked);
    previewText->SetText(levelData.Letters());
    const LevelPreviewSetting* setting =
        PreviewSettingFor(static_cast<int>(levelData.Letters().size()));
    levelPreview->SetRadius(setting != nullptr ? setting->radius : defaultRadius);
    previewText->SetFontSize(setting != nullptr ? setting->fontSize : defaultFontSize);
    const float y = setting != nullptr ? setting->yPos : defaultYPos;
    previewRect->SetAnchoredPosition({previewRect->anchoredPosition().x, y});
  }
  TintGraphics(coloredGraphics, packColor);
  if (!locked && !completed) {
    UIAnimation::PlayAllById(gameObject(), currentLevelAnimationId);
  } else {
    UIAnimation::StopAllById(gameObject(), currentLevelAnimationId);
    // An animation stopped partway can leave the item at an odd size, so the scale is put back to
    // 1 when the item is set up for a locked or completed level.
    transform()->SetLocalScale(glm::vec3(1.0f));
  }
}

void LevelItemUI::VisitReferences(engine::ReferenceVisitor& visit) {
  // The base class visits its own references first; this class adds just the ones it declares.
  ClickableListItem::VisitReferences(visit);
  visit(displayNameText, lockedIndicator, levelPreview, coloredGraphics);
}

}  // namespace Lexigrid

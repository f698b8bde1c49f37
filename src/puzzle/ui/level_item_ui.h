#pragma once
// One level in a category's level list: "Level N", its letters on a little circle (the
// preview) or a lock. The preview's radius, font size and height follow the row of
// `letterPreviewSettings` for the level's letter count, else the values the preview had
// when first set up. The next level to play pulses (animations `currentLevelAnimationId`).
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "puzzle/data/level_data.h"
#include "puzzle/framework/ui/clickable_list_item.h"
#include "puzzle/ui/level_preview_text.h"

namespace Lexigrid {

class LevelItemUI : public quillon::ClickableListItem {
 public:
  struct LevelPreviewSetting {
    int letterCount = 0;
    float radius = 0.0f;
    float fontSize = 0.0f;
    float yPos = 0.0f;
  };

  // Set in the scene.
  engine::Ref<engine::ui::Text> displayNameText;
  engine::Ref<engine::GameObject> lockedIndicator;
  engine::Ref<LevelPreviewText> levelPreview;
  std::string currentLevelAnimationId = "current_level";
  std::vector<LevelPreviewSetting> letterPreviewSettings;
  std::vector<engine::Ref<engine::ui::Graphic>> coloredGraphics;

  // Runtime state: the preview's settings as first seen.
  bool initialized = false;
  float defaultRadius = 0.0f;
  float defaultFontSize = 0.0f;
  float defaultYPos = 0.0f;

  void Setup(const LevelData& levelData, glm::vec4 packColor);
  // The row for `letterCount`, or none (the defaults apply).
  const LevelPreviewSetting* PreviewSettingFor(int letterCount) const;
  void VisitReferences(engine::ReferenceVisitor& visit) override;
};

}  // namespace Lexigrid

#pragma once
// The sprites a selectable's target image shows in each state (its own sprite when
// normal, or when a state has none).
#include "engine/ui/sprite.h"

namespace engine::ui {

struct SpriteState {
  SpritePtr highlightedSprite;
  SpritePtr pressedSprite;
  SpritePtr selectedSprite;
  SpritePtr disabledSprite;
};

}  // namespace engine::ui

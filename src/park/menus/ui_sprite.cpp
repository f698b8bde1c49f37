/*
 * Puts a sprite's colour and icon on an Image and tests for the same pair; an Image without an
 * IconSprite is still tinted, but never counts as showing the sprite.
 */
#include "park/menus/ui_sprite.h"

#include "engine/ui/icons/icon_sprite.h"

void UiSprite::ApplyTo(engine::ui::Image* image) const {
  if (image == nullptr) {
    return;
  }
  image->SetColor(color);
  if (auto* painted = image->GetComponent<engine::ui::IconSprite>()) {
    painted->shape = icon;
  }
}

bool UiSprite::IsShownBy(const engine::ui::Image* image) const {
  if (image == nullptr || image->color() != color) {
    return false;
  }
  const auto* painted = image->GetComponent<engine::ui::IconSprite>();
  return painted != nullptr && painted->shape == icon;
}

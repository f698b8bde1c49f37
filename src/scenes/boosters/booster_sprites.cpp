/*
 * Paints the pictures in Start and hands them to the boosters: one ring shared by them all, and an
 * icon for each from its entry's shape.
 */
#include "scenes/boosters/booster_sprites.h"

#include "engine/ui/icons/icon_sprite.h"

namespace scenes {

void BoosterSprites::VisitReferences(engine::ReferenceVisitor& visit) {
  for (Entry& entry : boosters) {
    visit(entry.booster);
  }
}

void BoosterSprites::Start() {
  const engine::ui::SpritePtr ring =
      engine::ui::IconSprite::PaintedSprite(engine::ui::IconShape::Ring);
  for (Entry& entry : boosters) {
    // An entry whose booster is gone is skipped.
    if (entry.booster) {
      entry.booster->CircleSprite = ring;
      entry.booster->IconSprite = engine::ui::IconSprite::PaintedSprite(entry.icon);
    }
  }
}

}  // namespace scenes

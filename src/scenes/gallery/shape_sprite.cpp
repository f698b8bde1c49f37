/*
 * Keeps an Image's sprite matched to the texture that the current render pass offers for the
 * chosen shape. Refresh runs on enable and on every update, and compares texture ids so that a new
 * sprite is made only when the id differs.
 */
#include "scenes/gallery/shape_sprite.h"

#include "engine/render/components/render_pass.h"
#include "engine/ui/image.h"

namespace scenes::gallery {

void ShapeSprite::Refresh() {
  auto* image = GetComponent<engine::ui::Image>();
  if (image == nullptr) {
    return;
  }
  auto& textures = engine::render::RenderPass::Current().textures();
  const engine::render::TextureId texture =
      shape == Shape::Disc ? textures.Disc() : textures.Ring();
  const engine::ui::SpritePtr& current = image->sprite();
  // The white texture means there is no picture to show, so a sprite left from earlier is dropped.
  if (texture == engine::render::kWhiteTexture) {
    if (current) {
      image->SetSprite(nullptr);  // the old device took its texture with it
    }
    return;
  }
  if (current && current->texture == texture) {
    return;
  }
  constexpr int kSize = engine::render::ProceduralTextures::kSize;
  image->SetSprite(engine::ui::Sprite::FromTexture(texture, kSize, kSize,
                                                   shape == Shape::Disc ? "disc" : "ring"));
}

}  // namespace scenes::gallery

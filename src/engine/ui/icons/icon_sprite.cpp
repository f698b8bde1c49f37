/*
 * Keeps an Image's sprite in step with the painted icon it should show. Update compares the
 * current state with the one last recorded and calls Refresh when they differ; Refresh finds the
 * Image, lets Show replace or clear the sprite, then records the new state.
 */
#include "engine/ui/icons/icon_sprite.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/components/procedural_textures.h"
#include "engine/ui/icons/icon_painter.h"
#include "engine/ui/image.h"

namespace engine::ui {
namespace {

SpritePtr MakeSprite(render::TextureId texture, IconShape shape, float cornerRadius) {
  constexpr int kSize = IconPainter::kSize;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(IconShapeName(shape));
  sprite->texture = texture;
  sprite->textureSize = glm::vec2(static_cast<float>(kSize));
  sprite->region = {0.0f, 0.0f, static_cast<float>(kSize), static_cast<float>(kSize)};
  if (shape == IconShape::Rounded) {
    // A radius of 18 gives 100 * 40 / 18 = 222.2 pixels per unit. The floor of 0.5 keeps the
    // divisor above zero.
    constexpr auto kBorder = static_cast<float>(IconPainter::kRoundedRadius);
    sprite->border = glm::vec4(kBorder);
    // The border drawn cornerRadius units wide: kBorder pixels per that many units.
    sprite->pixelsPerUnit = 100.0f * kBorder / std::max(cornerRadius, 0.5f);
  }
  return sprite;
}

}  // namespace

SpritePtr IconSprite::PaintedSprite(IconShape shape, float cornerRadius) {
  const render::TextureId texture = IconPainter::Texture(shape);
  return texture == render::kWhiteTexture ? nullptr : MakeSprite(texture, shape, cornerRadius);
}

void IconSprite::Update() {
  const Image* image = image_.get();
  if (image == nullptr || Now(*image) != shown_) {
    Refresh();
  }
}

// The sprite pointer is only compared, never followed, so it does not keep the sprite alive.
IconSprite::Shown IconSprite::Now(const Image& image) const {
  return {render::ProceduralTextures::DeviceGeneration(), shape, cornerRadius,
          image.sprite().get()};
}

void IconSprite::Refresh() {
  auto* image = GetComponent<Image>();
  image_ = image;
  if (image == nullptr) {
    return;
  }
  Show(*image);
  // Recorded after Show, which may change the sprite; recorded earlier, the next Update would see
  // a difference and refresh again.
  shown_ = Now(*image);
}

void IconSprite::Show(Image& image) {
  const render::TextureId texture = IconPainter::Texture(shape);
  const SpritePtr& current = image.sprite();
  if (texture == render::kWhiteTexture) {
    if (current) {
      image.SetSprite(nullptr);  // the old device took its texture with it
    }
    return;
  }
  // The radius alters the sprite but not its texture, so it needs its own check. The 0.5 floor
  // must match MakeSprite's, or smaller radii would get a new sprite at every refresh.
  const bool sameRadius = shape != IconShape::Rounded ||
                          (current && current->borderUnits().x == std::max(cornerRadius, 0.5f));
  if (current && current->texture == texture && sameRadius) {
    return;
  }
  image.SetSprite(MakeSprite(texture, shape, cornerRadius));
}

}  // namespace engine::ui

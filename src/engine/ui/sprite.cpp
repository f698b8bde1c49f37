/*
 * Wraps a whole texture as a sprite whose region covers it from edge to edge.
 */
#include "engine/ui/sprite.h"

#include <algorithm>

namespace engine::ui {

std::shared_ptr<const Sprite> Sprite::FromTexture(render::TextureId texture, int width, int height,
                                                  std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->texture = texture;
  // At least 1 by 1, so uvMin and uvMax don't divide by zero.
  sprite->textureSize = glm::vec2(std::max(width, 1), std::max(height, 1));
  sprite->region = {0.0f, 0.0f, sprite->textureSize.x, sprite->textureSize.y};
  return sprite;
}

}  // namespace engine::ui

#pragma once
// A picture for images: a region of a texture, its size in UI units, and the borders a
// sliced image keeps unstretched. Shared by every image that shows it.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/rect.h"
#include "engine/render/vertex.h"

namespace engine::ui {

struct Sprite {
  std::string name;
  render::TextureId texture = render::kWhiteTexture;
  glm::vec2 textureSize{1.0f};
  render::Rect region{0.0f, 0.0f, 1.0f, 1.0f};  // texture pixels, rows from the top
  glm::vec4 border{0.0f};                       // pixels: left, bottom, right, top
  float pixelsPerUnit = 100.0f;  // pixels per unit; 100 makes one pixel one canvas unit

  // The whole of a texture.
  static std::shared_ptr<const Sprite> FromTexture(render::TextureId texture, int width, int height,
                                                   std::string name = {});

  // Size in canvas units (at the usual 100 reference pixels per unit).
  glm::vec2 size() const { return glm::vec2(region.width, region.height) * unitScale(); }
  glm::vec4 borderUnits() const { return border * unitScale(); }
  float unitScale() const { return pixelsPerUnit > 0.0f ? 100.0f / pixelsPerUnit : 1.0f; }
  glm::vec2 uvMin() const { return glm::vec2(region.x, region.y) / textureSize; }
  glm::vec2 uvMax() const { return glm::vec2(region.xMax(), region.yMax()) / textureSize; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine::ui

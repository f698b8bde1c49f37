#pragma once
// One vertex of a UI element's mesh, in the element's own space (canvas units, y up,
// relative to its pivot). It carries its texture so a text's glyphs from several atlas
// pages, or a mesh edited by a modifier, keep theirs.
#include <glm/glm.hpp>

#include "engine/render/vertex.h"

namespace engine::ui {

struct UIVertex {
  glm::vec3 position{0.0f};
  glm::vec4 color{1.0f};
  glm::vec2 uv0{0.0f};
  render::TextureId texture = render::kWhiteTexture;
};

}  // namespace engine::ui

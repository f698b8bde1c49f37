#pragma once
// A soft-less drop shadow under a graphic: the graphic's own triangles drawn once more
// first, moved by `offset` and painted in `color` (its alpha scaled by each vertex's), so
// a rounded panel casts a rounded shadow. Set from a theme's shadow style.
#include <glm/glm.hpp>

#include "engine/ui/mesh_modifier.h"

namespace engine::ui {

class DropShadow : public BaseMeshEffect {
 public:
  glm::vec4 color{0.0f, 0.0f, 0.0f, 0.35f};
  glm::vec2 offset{0.0f, -6.0f};

  void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine::ui

/*
 * Works on quads the text has already built: SetRadius marks the mesh dirty so that it is rebuilt,
 * and ModifyMesh then moves each group of four vertices as a block.
 */
#include "puzzle/ui/level_preview_text.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Lexigrid {

void LevelPreviewText::SetRadius(float value) {
  radius = value;
  SetDirty();
}

engine::ui::Text* LevelPreviewText::text() const {
  return GetComponent<engine::ui::Text>();
}

void LevelPreviewText::ModifyMesh(engine::ui::VertexHelper& vh) {
  constexpr int kQuadVertices = 4;
  const int count = vh.currentVertCount() / kQuadVertices;
  if (count == 0) {
    return;
  }
  // Example for four quads and radius 48: k = 1 gives a quarter turn, sine 1 and cosine 0, so the
  // second letter is centred 48 to the left of this point.
  const glm::vec2 centre = engine::ui::RectTransform::Of(gameObject())->rect().center();
  for (int k = 0; k < count; ++k) {
    engine::ui::UIVertex corners[kQuadVertices];
    glm::vec2 quadCentre{0.0f};
    for (int v = 0; v < kQuadVertices; ++v) {
      vh.PopulateUIVertex(corners[v], k * kQuadVertices + v);
      quadCentre += glm::vec2(corners[v].position) / static_cast<float>(kQuadVertices);
    }
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(count);
    // Straight up, turned counter-clockwise.
    const glm::vec2 target = centre + radius * glm::vec2(-std::sin(angle), std::cos(angle));
    // The same shift for all four corners moves the quad without turning or stretching it.
    const glm::vec2 shift = target - quadCentre;
    for (int v = 0; v < kQuadVertices; ++v) {
      corners[v].position += glm::vec3(shift, 0.0f);
      vh.SetUIVertex(corners[v], k * kQuadVertices + v);
    }
  }
}

}  // namespace Lexigrid

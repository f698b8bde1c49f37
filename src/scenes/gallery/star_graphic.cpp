/*
 * Builds a star as a triangle fan: vertex 0 is the centre, and two corners per point follow
 * clockwise. The setters clamp their values, then mark the mesh dirty so that it is filled again.
 */
#include "scenes/gallery/star_graphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes::gallery {

void StarGraphic::SetPoints(int points) {
  points_ = std::max(points, 3);
  SetVerticesDirty();
}

void StarGraphic::SetInnerRatio(float ratio) {
  innerRatio_ = std::clamp(ratio, 0.05f, 1.0f);
  SetVerticesDirty();
}

void StarGraphic::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  vh.Clear();
  const engine::ui::Rect& r = rectTransform()->rect();
  const glm::vec2 centre = r.center();
  const float radius = std::min(r.width, r.height) * 0.5f;
  vh.AddVert(glm::vec3(centre, 0.0f), centerColor * color(), {0.5f, 0.5f});
  // Corners alternate between tip and inner corner, starting with a tip straight up.
  const int corners = points_ * 2;
  for (int i = 0; i < corners; ++i) {
    // With 5 points, corner 0 lies at 90 degrees and corner 1, an inner one, at 54.
    float angle = std::numbers::pi_v<float> * (0.5f - static_cast<float>(i) / points_);
    float distance = i % 2 == 0 ? radius : radius * innerRatio_;
    glm::vec2 p = centre + distance * glm::vec2(std::cos(angle), std::sin(angle));
    vh.AddVert(glm::vec3(p, 0.0f), color(), {0.5f, 0.5f});
  }
  // The modulo closes the fan: with 5 points the last triangle joins vertices 0, 1 and 10.
  for (int i = 0; i < corners; ++i) {
    vh.AddTriangle(0, 1 + (i + 1) % corners, 1 + i);
  }
}

}  // namespace scenes::gallery

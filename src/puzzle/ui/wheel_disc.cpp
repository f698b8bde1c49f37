/*
 * Draws the disc and its shadow as two feathered circles, both made by AddRing. The shadow goes
 * into the mesh first so that the face covers it.
 */
#include "puzzle/ui/wheel_disc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/vertex_helper.h"

namespace Lexigrid {

void WheelDisc::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  vh.Clear();
  const engine::ui::Rect& rect = rectTransform()->rect();
  const glm::vec2 centre = rect.center();
  const float radius = std::min(rect.width, rect.height) * 0.5f;
  if (radius <= 0.0f) {
    return;
  }
  glm::vec4 shadow = shadowColor;
  // The shadow fades along with the graphic: at half alpha the default 0.35 becomes 0.175.
  shadow.a *= color().a;
  // The shadow's fade straddles the radius, while the face's feather stays inside it. With a
  // radius of 100 and the defaults, the shadow is solid to 91 and gone at 109, the face solid to
  // 98.5 and gone at 100.
  AddRing(vh, centre + shadowOffset, radius - shadowSoftness * 0.5f, shadowSoftness, shadow,
          {shadow.r, shadow.g, shadow.b, 0.0f});
  const glm::vec4 face = color();
  AddRing(vh, centre, radius - feather, feather, face, {face.r, face.g, face.b, 0.0f});
}

void WheelDisc::AddRing(engine::ui::VertexHelper& vh, glm::vec2 centre, float radius, float fade,
                        glm::vec4 inner, glm::vec4 outer) const {
  const glm::vec2 uv{0.5f, 0.5f};
  const int first = vh.currentVertCount();
  vh.AddVert(glm::vec3(centre, 0.0f), inner, uv);
  // Per segment: a vertex on the solid rim, then one on the faded edge.
  for (int i = 0; i < segments; ++i) {
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    const glm::vec2 direction{std::cos(angle), std::sin(angle)};
    vh.AddVert(glm::vec3(centre + direction * radius, 0.0f), inner, uv);
    vh.AddVert(glm::vec3(centre + direction * (radius + fade), 0.0f), outer, uv);
  }
  for (int i = 0; i < segments; ++i) {
    const int rim = first + 1 + 2 * i;
    // The modulo joins the last segment to the first: with 96 segments, segment 95 uses rim vertex
    // 191 and then vertex 1, counted from `first`.
    const int nextRim = first + 1 + 2 * ((i + 1) % segments);
    vh.AddTriangle(first, rim, nextRim);
    vh.AddTriangle(rim, rim + 1, nextRim + 1);
    vh.AddTriangle(rim, nextRim + 1, nextRim);
  }
}

}  // namespace Lexigrid

/*
 * Rebuilds a graphic's mesh as one triangle stream, with moved and recoloured copies ahead of the
 * originals so that the originals are drawn over their shadow.
 */
#include "engine/ui/icons/drop_shadow.h"

#include <vector>

namespace engine::ui {

void DropShadow::ModifyMesh(VertexHelper& vh) {
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  std::vector<UIVertex> shadowed;
  shadowed.reserve(stream.size() * 2);
  for (UIVertex vertex : stream) {
    vertex.position += glm::vec3(offset, 0.0f);
    // A vertex at alpha 0.5 under the default 0.35 casts 0.175.
    vertex.color = glm::vec4(glm::vec3(color), color.a * vertex.color.a);
    shadowed.push_back(vertex);
  }
  shadowed.insert(shadowed.end(), stream.begin(), stream.end());
  vh.Clear();
  vh.AddUIVertexTriangleStream(shadowed);
}

}  // namespace engine::ui

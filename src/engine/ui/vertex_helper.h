#pragma once
// Builds a graphic's mesh: vertices and the triangles between them. A graphic fills one in
// OnPopulateMesh; mesh modifiers then edit it.
//
// Two views of the same mesh:
//  - indexed: AddVert / AddTriangle / AddUIVertexQuad (a quad is 4 vertices, 2 triangles);
//  - a triangle stream, three vertices per triangle (six per quad, so a text's character
//    k is stream[6k .. 6k+5]): GetUIVertexStream / AddUIVertexTriangleStream, for
//    modifiers that move whole quads.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/ui_vertex.h"

namespace engine::ui {

class VertexHelper {
 public:
  void Clear();
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  // Vertices added from here on take this texture (the graphic's own to begin with).
  void SetTexture(render::TextureId texture) { texture_ = texture; }
  render::TextureId texture() const { return texture_; }

  void AddVert(glm::vec3 position, glm::vec4 color, glm::vec2 uv);
  void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
  // A triangle may name vertices added after it; one naming a vertex that never comes is
  // left out when the mesh is drawn.
  void AddTriangle(int a, int b, int c);
  // Corners in order around the quad (bottom-left, top-left, top-right, bottom-right).
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

  void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = vertices_[index]; }
  void SetUIVertex(const UIVertex& vertex, int index) { vertices_[index] = vertex; }

  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  // Replaces nothing: appends the stream's triangles.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

  // Whether the triangle at indices()[first .. first + 2] names existing vertices.
  bool IsValidTriangle(size_t first) const;

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<uint32_t> indices_;
  render::TextureId texture_ = render::kWhiteTexture;
};

}  // namespace engine::ui

/*
 * Stores a mesh as vertices plus indices and converts it to and from a flat triangle stream.
 * Indices are checked when triangles are read, not when they are added, which lets a triangle come
 * before its vertices. To replace a mesh with an edited stream, take the stream, call Clear, then
 * append it.
 */
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

void VertexHelper::Clear() {
  // The current texture is kept, so vertices added after a clear still take it.
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::AddVert(glm::vec3 position, glm::vec4 color, glm::vec2 uv) {
  vertices_.push_back({position, color, uv, texture_});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  // A negative index would turn into a huge unsigned one in the cast below.
  if (a < 0 || b < 0 || c < 0) {
    return;
  }
  indices_.insert(indices_.end(),
                  {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  int start = currentVertCount();
  for (const UIVertex& vertex : quad) {
    vertices_.push_back(vertex);
  }
  // With 4 vertices already present, start is 4 and the triangles are 4, 5, 6 and 6, 7, 4, sharing
  // the diagonal.
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

bool VertexHelper::IsValidTriangle(size_t first) const {
  size_t count = vertices_.size();
  return indices_[first] < count && indices_[first + 1] < count && indices_[first + 2] < count;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    if (IsValidTriangle(i)) {
      stream.insert(stream.end(), {vertices_[indices_[i]], vertices_[indices_[i + 1]],
                                   vertices_[indices_[i + 2]]});
    }
  }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  for (size_t i = 0; i + 2 < stream.size(); i += 3) {
    // Stream vertices are not merged, so a quad that went out as 6 vertices comes back as 6, not
    // 4.
    int start = currentVertCount();
    vertices_.insert(vertices_.end(), {stream[i], stream[i + 1], stream[i + 2]});
    AddTriangle(start, start + 1, start + 2);
  }
}

}  // namespace engine::ui

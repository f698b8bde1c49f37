/*
 * Collects 2D triangles into one vertex array and one index array, cut into batches that share a
 * texture and clip. Each Add method first rejects what the clip hides, then calls BeginGeometry to
 * pick or open a batch, grows the arrays, and last adds to the batch's counts. That order matters,
 * because a new batch takes its offsets from the array lengths before they grow.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine::render {

// Only the used counts go back to zero, while the storage keeps its size. Dropping the clip stack
// keeps an unmatched PushClip from reaching the next frame.
void DrawList::Clear() {
  vertexCount_ = 0;
  indexCount_ = 0;
  batches_.clear();
  clipStack_.clear();
}

void DrawList::Reserve(size_t vertices, size_t indices) {
  if (vertices > vertices_.size()) {
    vertices_.resize(vertices);
  }
  if (indices > indices_.size()) {
    indices_.resize(indices);
  }
}

// The returned pointer holds only until the next growth, which may move the storage. An empty list
// asked for 4 vertices gets room for 260, and later growth at least doubles that.
Vertex* DrawList::GrowVertices(size_t count) {
  if (vertexCount_ + count > vertices_.size()) {
    vertices_.resize(std::max(vertices_.size() * 2, vertexCount_ + count + 256));
  }
  Vertex* first = vertices_.data() + vertexCount_;
  vertexCount_ += count;
  return first;
}

// The 384 spare indices match the 256 spare vertices: both are enough for 64 quads.
uint32_t* DrawList::GrowIndices(size_t count) {
  if (indexCount_ + count > indices_.size()) {
    indices_.resize(std::max(indices_.size() * 2, indexCount_ + count + 384));
  }
  uint32_t* first = indices_.data() + indexCount_;
  indexCount_ += count;
  return first;
}

void DrawList::PushClip(const Rect& rect) {
  clipStack_.push_back(clipStack_.empty() ? rect : Rect::Intersect(clipStack_.back(), rect));
}

void DrawList::PopClip() {
  if (!clipStack_.empty()) {
    clipStack_.pop_back();
  }
}

// Touching the clip's edge counts as outside: with a clip starting at x = 10, a shape ending at x
// = 10 is dropped.
bool DrawList::ClippedAway(glm::vec2 min, glm::vec2 max) const {
  if (clipStack_.empty()) {
    return false;
  }
  const Rect& c = clipStack_.back();
  return c.empty() || max.x <= c.x || max.y <= c.y || min.x >= c.xMax() || min.y >= c.yMax();
}

uint32_t DrawList::BeginGeometry(TextureId texture) {
  const bool isClipped = !clipStack_.empty();
  if (!batches_.empty()) {
    DrawBatch& last = batches_.back();
    // clip() reads the top of the stack, so it is compared only when there is one.
    const bool sameClip = last.clipped == isClipped && (!isClipped || last.clip == clip());
    if (last.texture == texture && sameClip) {
      return last.vertexCount;
    }
  }
  DrawBatch batch;
  batch.texture = texture;
  batch.clipped = isClipped;
  if (isClipped) {
    batch.clip = clip();
  }
  batch.vertexOffset = static_cast<uint32_t>(vertexCount_);
  batch.indexOffset = static_cast<uint32_t>(indexCount_);
  batches_.push_back(batch);
  return 0;
}

void DrawList::AddRect(const Rect& rect, Rgba8 color) {
  AddImage(kWhiteTexture, rect, {0.0f, 0.0f, 1.0f, 1.0f}, color);
}

void DrawList::AddImage(TextureId texture, const Rect& rect, const Rect& uv, Rgba8 color) {
  AddQuad(texture,
          {glm::vec2{rect.x, rect.y}, glm::vec2{rect.xMax(), rect.y},
           glm::vec2{rect.xMax(), rect.yMax()}, glm::vec2{rect.x, rect.yMax()}},
          {uv.x, uv.y}, {uv.xMax(), uv.yMax()}, color);
}

void DrawList::AddQuad(TextureId texture, const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin,
                       glm::vec2 uvMax, Rgba8 color) {
  // The bounding box of the corners is tested, so a rotated quad may be kept although its shape
  // misses the clip.
  glm::vec2 min = corners[0];
  glm::vec2 max = corners[0];
  for (const glm::vec2& c : corners) {
    min = glm::min(min, c);
    max = glm::max(max, c);
  }
  if (ClippedAway(min, max)) {
    return;
  }
  Vertex* v = AllocateQuads(texture, 1);
  v[0] = {corners[0], color, uvMin};
  v[1] = {corners[1], color, {uvMax.x, uvMin.y}};
  v[2] = {corners[2], color, uvMax};
  v[3] = {corners[3], color, {uvMin.x, uvMax.y}};
}

Vertex* DrawList::AllocateQuads(TextureId texture, size_t count) {
  uint32_t base = BeginGeometry(texture);
  Vertex* vertices = GrowVertices(4 * count);
  uint32_t* i = GrowIndices(6 * count);
  for (size_t q = 0; q < count; ++q, base += 4, i += 6) {
    // Two triangles share the diagonal from corner 0 to corner 2. A batch's first quad gets 0, 1,
    // 2, 0, 2, 3 and its second 4, 5, 6, 4, 6, 7.
    i[0] = base;
    i[1] = base + 1;
    i[2] = base + 2;
    i[3] = base;
    i[4] = base + 2;
    i[5] = base + 3;
  }
  DrawBatch& batch = batches_.back();
  batch.vertexCount += static_cast<uint32_t>(4 * count);
  batch.indexCount += static_cast<uint32_t>(6 * count);
  return vertices;
}

void DrawList::AddTriangle(TextureId texture, const Vertex& a, const Vertex& b, const Vertex& c) {
  // Only an empty clip drops the triangle here; one outside a non-empty clip is still added.
  if (clipped() && clip().empty()) {
    return;
  }
  const uint32_t base = BeginGeometry(texture);
  Vertex* v = GrowVertices(3);
  v[0] = a;
  v[1] = b;
  v[2] = c;
  uint32_t* i = GrowIndices(3);
  i[0] = base;
  i[1] = base + 1;
  i[2] = base + 2;
  DrawBatch& batch = batches_.back();
  batch.vertexCount += 3;
  batch.indexCount += 3;
}

void DrawList::AddTriangles(TextureId texture, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
  if (vertices.empty() || indices.size() < 3 || (clipped() && clip().empty())) {
    return;
  }
  const uint32_t base = BeginGeometry(texture);
  const size_t count = vertices.size();
  std::copy(vertices.begin(), vertices.end(), GrowVertices(count));
  // The number of triangles kept is known only after the loop, so the batch's index count comes
  // from this difference. Leftover indices are ignored: 7 indices give at most 2 triangles.
  const size_t before = indexCount_;
  // A triangle naming a vertex that is not there is dropped rather than handed to the GPU.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] < count && indices[i + 1] < count && indices[i + 2] < count) {
      uint32_t* out = GrowIndices(3);
      out[0] = base + indices[i];
      out[1] = base + indices[i + 1];
      out[2] = base + indices[i + 2];
    }
  }
  DrawBatch& batch = batches_.back();
  batch.vertexCount += static_cast<uint32_t>(count);
  batch.indexCount += static_cast<uint32_t>(indexCount_ - before);
}

}  // namespace engine::render

#pragma once
// The frame's 2D geometry, filled by the UI and the 3D flattener and handed to a Device.
// Everything is triangles with a texture and a clip rectangle; consecutive triangles with
// the same texture and clip are merged into one batch, which becomes one draw call.
//
// Typical use, once per frame:
//   list.Clear();                      // keeps every buffer's capacity
//   list.AddRect({10, 10, 100, 40}, ToRgba8(color));
//   list.PushClip(viewport);           // a scroll view's viewport
//   ... rows ...
//   list.PopClip();
//   device.Draw(list);
// Indices in a batch count from that batch's first vertex. Geometry added under an empty
// clip, and quads wholly outside the clip, are dropped at once.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/rect.h"
#include "engine/render/vertex.h"

namespace engine::render {

struct DrawBatch {
  TextureId texture = kWhiteTexture;
  bool clipped = false;
  Rect clip;  // window pixels; meaningful when `clipped`
  uint32_t vertexOffset = 0;
  uint32_t vertexCount = 0;
  uint32_t indexOffset = 0;
  uint32_t indexCount = 0;
};

class DrawList {
 public:
  void Clear();
  void Reserve(size_t vertices, size_t indices);

  // Clip rectangles nest: each push intersects with the one in force.
  void PushClip(const Rect& rect);
  void PopClip();
  bool clipped() const { return !clipStack_.empty(); }
  const Rect& clip() const { return clipStack_.back(); }

  void AddRect(const Rect& rect, Rgba8 color);
  void AddImage(TextureId texture, const Rect& rect, const Rect& uv, Rgba8 color);
  // Corners clockwise from the top left: top left, top right, bottom right, bottom left.
  void AddQuad(TextureId texture, const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin,
               glm::vec2 uvMax, Rgba8 color);
  // The fast path for many quads of one texture: appends their indices and returns their
  // 4 × count vertices to fill in AddQuad's corner order. No clip culling is done here.
  Vertex* AllocateQuads(TextureId texture, size_t count);
  void AddTriangle(TextureId texture, const Vertex& a, const Vertex& b, const Vertex& c);
  // Indices count from the first of `vertices`; triangles naming missing vertices are dropped.
  void AddTriangles(TextureId texture, std::span<const Vertex> vertices,
                    std::span<const uint32_t> indices);

  std::span<const Vertex> vertices() const { return {vertices_.data(), vertexCount_}; }
  std::span<const uint32_t> indices() const { return {indices_.data(), indexCount_}; }
  const std::vector<DrawBatch>& batches() const { return batches_; }
  size_t triangleCount() const { return indexCount_ / 3; }

 private:
  // Makes sure the last batch takes this texture under the current clip, and returns the
  // index the next vertex will have inside it.
  uint32_t BeginGeometry(TextureId texture);
  bool ClippedAway(glm::vec2 min, glm::vec2 max) const;
  // Room for more geometry at the end of the buffers, which only ever grow: Clear() keeps
  // them, so a frame like the last one writes into memory it already has.
  Vertex* GrowVertices(size_t count);
  uint32_t* GrowIndices(size_t count);

  std::vector<Vertex> vertices_;  // storage; the first vertexCount_ are in use
  std::vector<uint32_t> indices_;
  size_t vertexCount_ = 0;
  size_t indexCount_ = 0;
  std::vector<DrawBatch> batches_;
  std::vector<Rect> clipStack_;
};

}  // namespace engine::render

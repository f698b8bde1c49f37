#pragma once
// A graphic's mesh as last drawn: in window pixels, coloured, grouped by texture. The UI
// drawer fills it and reuses it for as long as the mesh, the element's world matrix and
// its colour scale stay the same, so an unchanged screen costs a copy per element.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/vertex.h"

namespace engine::ui {

struct GraphicDrawCache {
  struct Span {
    render::TextureId texture;
    uint32_t vertexBegin;
    uint32_t vertexCount;
    uint32_t indexBegin;
    uint32_t indexCount;
  };

  bool valid = false;
  uint64_t meshVersion = 0;
  glm::mat4 matrix{1.0f};
  glm::vec4 colorScale{1.0f};
  float screenHeight = 0.0f;
  std::vector<render::Vertex> vertices;
  std::vector<uint32_t> indices;  // from each span's first vertex
  std::vector<Span> spans;
  glm::vec2 boundsMin{0.0f};  // window pixels
  glm::vec2 boundsMax{0.0f};
};

}  // namespace engine::ui

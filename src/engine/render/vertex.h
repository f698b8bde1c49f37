#pragma once
// One vertex of 2D geometry: position in window pixels, colour, texture coordinate
// (0..1). Laid out like SDL's own vertex so the SDL device hands the buffer over as is.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/render/color.h"

namespace engine::render {

struct Vertex {
  glm::vec2 position{0.0f};
  Rgba8 color;
  glm::vec2 uv{0.0f};
};

// A texture handle from a Device. 0 draws untextured (the vertex colour alone).
using TextureId = uint32_t;
inline constexpr TextureId kWhiteTexture = 0;

}  // namespace engine::render

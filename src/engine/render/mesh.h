#pragma once
// A triangle mesh for the software 3D path: positions, unit normals for lighting, optional
// per-vertex colours (empty means white; the submit colour tints either way) and triangle
// indices. Front faces wind so that cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/color.h"

namespace engine::render {

struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<Rgba8> colors;
  std::vector<uint32_t> indices;

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  // Paints every vertex one colour (for meshes merged from differently coloured parts).
  void Paint(Rgba8 color) { colors.assign(positions.size(), color); }
};

}  // namespace engine::render

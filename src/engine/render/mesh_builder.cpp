/*
 * Assembles a mesh from vertices appended one by one and triangles that refer to them by index.
 * Grids and fans are stitched from quads and triangles, either turned to agree with the vertex
 * normals or kept in the order given.
 */
#include "engine/render/mesh_builder.h"

#include <utility>

#include <glm/geometric.hpp>

namespace engine::render {

uint32_t MeshBuilder::AddVertex(glm::vec3 position, glm::vec3 normal) {
  mesh_.positions.push_back(position);
  mesh_.normals.push_back(normal);
  return vertexCount() - 1;
}

// The first resize cuts or pads the colours up to the painted range, the second fills that range.
// With 10 vertices, no colours and count 4, six defaults come first, then four of the given
// colour. The count must not exceed the number of vertices.
void MeshBuilder::PaintLast(uint32_t count, Rgba8 color) {
  mesh_.colors.resize(mesh_.positions.size() - count, Rgba8{});
  mesh_.colors.resize(mesh_.positions.size(), color);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::AddFace(uint32_t a, uint32_t b, uint32_t c) {
  const glm::vec3& pa = mesh_.positions[a];
  const glm::vec3 face = glm::cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
  // Triangles with almost no area, such as those with two corners at one point, are dropped
  // because their direction cannot be judged.
  if (glm::dot(face, face) < 1e-14f) {
    return;
  }
  const glm::vec3 normal = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
  // A face pointing against the sum of its corner normals is reversed by swapping two corners.
  if (glm::dot(face, normal) < 0.0f) {
    std::swap(b, c);
  }
  AddTriangle(a, b, c);
}

void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddFace(a, b, c);
  AddFace(a, c, d);
}

void MeshBuilder::StitchRows(uint32_t first, int rows, int columns, Winding winding, bool closed) {
  const int quadsPerRow = closed ? columns : columns - 1;
  for (int r = 0; r + 1 < rows; ++r) {
    const uint32_t row = first + static_cast<uint32_t>(r * columns);
    for (int c = 0; c < quadsPerRow; ++c) {
      const uint32_t here = row + static_cast<uint32_t>(c);
      // The modulo matters only for closed rows: with 4 columns, the last quad joins column 3 to
      // column 0.
      const uint32_t next = row + static_cast<uint32_t>((c + 1) % columns);
      const uint32_t below = here + static_cast<uint32_t>(columns);
      const uint32_t belowNext = next + static_cast<uint32_t>(columns);
      if (winding == Winding::FacingNormals) {
        AddQuad(here, next, belowNext, below);
      } else {
        AddTriangle(here, below, next);
        AddTriangle(next, below, belowNext);
      }
    }
  }
}

void MeshBuilder::StitchFan(uint32_t center, uint32_t first, int count, Winding winding,
                            bool closed) {
  // An open fan over 5 rim vertices has 4 triangles; a closed one adds a fifth back to the first.
  const int triangles = closed ? count : count - 1;
  for (int s = 0; s < triangles; ++s) {
    const uint32_t here = first + static_cast<uint32_t>(s);
    const uint32_t next = first + static_cast<uint32_t>((s + 1) % count);
    if (winding == Winding::FacingNormals) {
      AddFace(center, here, next);
    } else {
      AddTriangle(center, here, next);
    }
  }
}

}  // namespace engine::render

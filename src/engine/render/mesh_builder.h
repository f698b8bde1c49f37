#pragma once
// Builds a Mesh vertex by vertex and stitches grids of vertices into faces; every procedural
// shape goes through it, so the stitching is written once.
//
//   MeshBuilder builder;
//   const uint32_t first = builder.vertexCount();
//   for (row...) for (column...) builder.AddVertex(position, normal);
//   builder.StitchRows(first, rows, columns, Winding::FacingNormals);
//   Mesh mesh = builder.Take();
//
// Normals are stored as given (unit length is the caller's business), so shapes that work
// out exact normals keep them bit for bit.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/render/mesh.h"

namespace engine::render {

// How stitched quads choose their front side.
enum class Winding {
  // Each triangle is turned to face the way its vertex normals point; slivers with no area
  // (the poles of a sphere) are left out.
  FacingNormals,
  // As the rows' and the columns' order make them: cross(next row - here, next column -
  // here) points out, every triangle kept.
  Listed,
};

class MeshBuilder {
 public:
  uint32_t vertexCount() const { return static_cast<uint32_t>(mesh_.positions.size()); }

  uint32_t AddVertex(glm::vec3 position, glm::vec3 normal);
  // Paints the last `count` vertices added (the rest stay as they are, white if unpainted).
  void PaintLast(uint32_t count, Rgba8 color);

  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // A triangle turned to face the way its vertex normals point, unless it has no area.
  void AddFace(uint32_t a, uint32_t b, uint32_t c);
  // Two faces, a b c and a c d, each turned as AddFace does.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

  // Quads between consecutive rows of a grid of rows × columns vertices added from `first`
  // on, row by row. `closed` also joins each row's last column to its first (a ring whose
  // seam has no doubled vertex).
  void StitchRows(uint32_t first, int rows, int columns, Winding winding, bool closed = false);

  // Triangles from `center` to each pair of neighbours among `count` vertices added from
  // `first` on; `closed` also joins the last to the first.
  void StitchFan(uint32_t center, uint32_t first, int count, Winding winding, bool closed = false);

  const Mesh& mesh() const { return mesh_; }
  Mesh Take() { return std::move(mesh_); }

 private:
  Mesh mesh_;
};

}  // namespace engine::render

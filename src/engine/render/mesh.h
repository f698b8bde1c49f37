#pragma once
// A triangle mesh: positions, unit normals for lighting, optional per-vertex colours (empty
// means white; the submit colour tints either way) and triangle indices. Front faces wind so
// that cross(b - a, c - a) points out of the surface.
//
// A GPU device keeps a copy of each mesh it draws, found again by the mesh's serial: a mesh
// must not change once drawn (build a new one instead; a copy gets a serial of its own).
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/color.h"

namespace engine::render {

// Unique per mesh object for the life of the program, so that a mesh made where a freed one
// lived is never taken for it.
class MeshSerial {
 public:
  MeshSerial() : value_(Next()) {}
  MeshSerial(const MeshSerial&) : value_(Next()) {}
  MeshSerial& operator=(const MeshSerial&) {
    value_ = Next();
    return *this;
  }
  uint64_t value() const { return value_; }

 private:
  static uint64_t Next();
  uint64_t value_;
};

struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<Rgba8> colors;
  std::vector<uint32_t> indices;
  MeshSerial serial;

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  // Paints every vertex one colour (for meshes merged from differently coloured parts).
  void Paint(Rgba8 color) { colors.assign(positions.size(), color); }
};

}  // namespace engine::render

#pragma once
// The meshes a GL device has drawn, uploaded once into vertex and index buffers and found
// again by mesh serial. Copies not drawn for a while are freed, so meshes the game dropped
// do not hold GPU memory.
//
// Each copy's vertex array reads the mesh's buffers at locations 0–2 (position, normal,
// colour) and leaves locations 3–10 to per-instance data, which GlDevice points at.
#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/mesh.h"

namespace engine::render {

struct GlMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  bool lit = false;          // it has a normal per vertex
  bool translucent = false;  // some vertex colour is not opaque
  uint64_t lastDrawn = 0;    // frame number
};

class GlMeshCache {
 public:
  // The first location of per-instance data and how many it takes.
  static constexpr GLuint kFirstInstanceLocation = 3;
  static constexpr GLuint kInstanceLocations = 8;

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // The uploaded copy of `mesh`, made now if it has none, marked drawn in `frame`.
  const GlMesh& Get(const Mesh& mesh, uint64_t frame);
  // Frees the copies not drawn since `frame` - `unusedFrames`.
  void Sweep(uint64_t frame, uint64_t unusedFrames);

  size_t size() const { return meshes_.size(); }
  uint64_t uploads() const { return uploads_; }

 private:
  GlMesh Upload(const Mesh& mesh);

  std::unordered_map<uint64_t, GlMesh> meshes_;  // by mesh serial
  uint64_t uploads_ = 0;
};

}  // namespace engine::render

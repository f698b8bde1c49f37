/*
 * Turns a CPU mesh into a vertex array with its own vertex and index buffers the first time it is
 * asked for, and hands back the same copy on later requests with the same serial. Each request
 * stamps the copy with the frame number, and the sweep compares that stamp with the current frame
 * to decide what to free. All of it, the destructor included, issues GL calls, so the context must
 * be current.
 */
#include "engine/render/gl_mesh_cache.h"

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace engine::render {
namespace {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  Rgba8 color;
};

void Free(const GlMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vertexArray);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (const auto& entry : meshes_) {
    Free(entry.second);
  }
}

const GlMesh& GlMeshCache::Get(const Mesh& mesh, uint64_t frame) {
  auto found = meshes_.find(mesh.serial.value());
  if (found == meshes_.end()) {
    found = meshes_.emplace(mesh.serial.value(), Upload(mesh)).first;
  }
  // The stamp is written on hits and fresh uploads alike, otherwise a new copy would carry frame 0
  // and could be swept at once. The returned reference survives later insertions into the map, but
  // not a sweep that erases its entry.
  found->second.lastDrawn = frame;
  return found->second;
}

void GlMeshCache::Sweep(uint64_t frame, uint64_t unusedFrames) {
  std::erase_if(meshes_, [&](const auto& entry) {
    // Adding on the left avoids an unsigned wrap in early frames, when frame is smaller than
    // unusedFrames. With unusedFrames 60, a copy last drawn in frame 100 is kept through frame 160
    // and freed at 161.
    const bool stale = entry.second.lastDrawn + unusedFrames < frame;
    if (stale) {
      Free(entry.second);
    }
    return stale;
  });
}

GlMesh GlMeshCache::Upload(const Mesh& mesh) {
  const size_t count = mesh.positions.size();
  GlMesh made;
  // Normals count only when there is exactly one per vertex; otherwise the mesh is unlit and zeros
  // fill the slot.
  made.lit = mesh.normals.size() == count;
  const bool painted = mesh.colors.size() == count;
  std::vector<MeshVertex> vertices(count);
  for (size_t i = 0; i < count; ++i) {
    vertices[i] = {mesh.positions[i], made.lit ? mesh.normals[i] : glm::vec3(0.0f),
                   painted ? mesh.colors[i] : Rgba8{}};
    made.translucent = made.translucent || vertices[i].color.a < 255;
  }
  // A triangle naming a vertex that is not there is dropped rather than handed to the GPU.
  std::vector<uint32_t> indices;
  indices.reserve(mesh.indices.size());
  // Leftover indices that make no whole triangle are ignored: with 7 indices, t takes 0 and 3 and
  // the last index is skipped.
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    if (mesh.indices[t] < count && mesh.indices[t + 1] < count && mesh.indices[t + 2] < count) {
      indices.insert(indices.end(), mesh.indices.begin() + t, mesh.indices.begin() + t + 3);
    }
  }
  made.indexCount = static_cast<GLsizei>(indices.size());
  glGenVertexArrays(1, &made.vertexArray);
  glBindVertexArray(made.vertexArray);
  glGenBuffers(1, &made.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, made.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &made.indexBuffer);
  // The vertex array records the index buffer binding, so it has to be bound before this call.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  constexpr GLsizei kStride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the bytes from 0–255 to 0–1 for the shader.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
  for (GLuint location = kFirstInstanceLocation;
       location < kFirstInstanceLocation + kInstanceLocations; ++location) {
    glEnableVertexAttribArray(location);
    // A divisor of 1 advances these attributes once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
  ++uploads_;
  return made;
}

}  // namespace engine::render

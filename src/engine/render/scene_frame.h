#pragma once
// One layer of the 3D scene as a device that draws 3D itself receives it: the camera's
// matrices, the light, the meshes as submitted (the device keeps their geometry) and the
// sprites (billboards, texts, particles) already placed in camera space, farthest first.
#include <cstdint>
#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/color.h"
#include "engine/render/mesh.h"
#include "engine/render/vertex.h"

namespace engine::render {

struct SceneMesh {
  const Mesh* mesh;
  glm::mat4 model;
  glm::vec4 color;
  bool doubleSided;
};

struct SceneSpriteVertex {
  glm::vec3 position;  // camera space
  Rgba8 color;
  glm::vec2 uv;
};

// Consecutive sprite triangles of one texture.
struct SceneSpriteRun {
  TextureId texture;
  uint32_t firstVertex;
  uint32_t vertexCount;
};

struct SceneFrame {
  glm::mat4 view{1.0f};                 // world → camera space (x right, y up, z forward)
  glm::mat4 projection{1.0f};           // camera → clip space, OpenGL's -1..1 depth
  glm::vec3 toLight{0.0f, 1.0f, 0.0f};  // unit
  glm::vec3 lightColor{0.7f};
  glm::vec3 ambient{0.4f};
  std::span<const SceneMesh> meshes;
  std::span<const SceneSpriteVertex> spriteVertices;  // three per triangle
  std::span<const SceneSpriteRun> spriteRuns;
};

}  // namespace engine::render

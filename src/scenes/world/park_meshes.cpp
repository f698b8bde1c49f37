/*
 * Creates the shared unit meshes up front and the striped cones on demand, keeping each cone in a
 * map under its two colours. Callers share ownership of immutable meshes.
 */
#include "scenes/world/park_meshes.h"

#include "engine/render/color.h"
#include "engine/render/mesh_primitives.h"
#include "scenes/world/mesh_shapes.h"

namespace scenes {
namespace {

MeshPtr Share(engine::render::Mesh mesh) {
  return std::make_shared<const engine::render::Mesh>(std::move(mesh));
}

// One byte per channel, red highest: 255, 128, 0, 255 becomes 0xFF8000FF.
uint32_t Pack(engine::render::Rgba8 c) {
  return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
}

}  // namespace

ParkMeshes::ParkMeshes()
    : box(Share(engine::render::MakeBox(glm::vec3(1.0f)))),
      cylinder(Share(engine::render::MakeCylinder(0.5f, 1.0f, 20))),
      post(Share(engine::render::MakeCylinder(0.5f, 1.0f, 8))),
      sphere(Share(engine::render::MakeSphere(0.5f, 16, 10))),
      ball(Share(engine::render::MakeSphere(0.5f, 8, 6))),
      disc(Share(engine::render::MakeDisc(1.0f, 40, 1))),
      square(Share(MakeRectangle({1.0f, 1.0f}))),
      ring(Share(engine::render::MakeTorus(1.0f, 0.25f, 16, 6))) {}

MeshPtr ParkMeshes::StripedCone(glm::vec4 first, glm::vec4 second) {
  const engine::render::Rgba8 a = engine::render::ToRgba8(first);
  const engine::render::Rgba8 b = engine::render::ToRgba8(second);
  // Looking up a new pair inserts a null pointer, which is filled below. Colours are compared
  // after conversion to bytes, and their order counts: swapped colours make another cone.
  MeshPtr& cone = cones_[{Pack(a), Pack(b)}];
  if (!cone) {
    cone = Share(engine::render::MakeCone(0.5f, 1.0f, 12, a, b));
  }
  return cone;
}

}  // namespace scenes

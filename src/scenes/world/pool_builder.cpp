/*
 * Builds the pool as a stack of flat discs for each circle: outline, rim, water and glints, at
 * heights 0.01, 0.02, 0.03 and 0.04. The heights are the same for all circles, so where two
 * overlap, the rim of one lies below the water of the other.
 */
#include "scenes/world/pool_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/color.h"
#include "engine/render/mesh_primitives.h"
#include "scenes/world/mesh_shapes.h"
#include "scenes/world/scene_parts.h"

namespace scenes {
namespace {

// The water is fully deep this far from the edge.
constexpr float kDeepAfter = 3.0f;
constexpr glm::vec4 kGlint{1.0f, 1.0f, 1.0f, 0.35f};

// Bakes the shading into the vertices, which is why each circle needs a mesh of its own. Vertex
// positions are relative to the disc's centre, so the circle's centre is added before the depth is
// measured. A vertex 1.5 deep gets t = 0.5, an even mix of both colours.
MeshPtr WaterDisc(const PoolData& pool, const CircleData& circle) {
  Mesh mesh = engine::render::MakeDisc(circle.radius, 48, 5);
  mesh.colors.resize(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec2 at = circle.center + glm::vec2(mesh.positions[i].x, mesh.positions[i].z);
    const float t = glm::smoothstep(0.0f, kDeepAfter, DepthInPool(pool, at));
    mesh.colors[i] = engine::render::ToRgba8(glm::mix(pool.shallowColor, pool.deepColor, t));
  }
  return std::make_shared<const Mesh>(std::move(mesh));
}

void AddGlints(const CircleData& circle, ParkMeshes& meshes, engine::Transform* parent) {
  for (int i = 0; i < 3; ++i) {
    const float angle = glm::radians(40.0f + 125.0f * static_cast<float>(i));
    // The three glints lie at 0.3, 0.48 and 0.66 of the radius, so their centres stay inside the
    // circle whatever its size.
    const float distance = circle.radius * (0.3f + 0.18f * static_cast<float>(i));
    const glm::vec3 at{circle.center.x + distance * std::sin(angle), kWaterLevel + 0.01f,
                       circle.center.y + distance * std::cos(angle)};
    AddPart(parent, "Glint", meshes.disc, kGlint,
            {at, {0.9f, 1.0f, 0.12f}, {0.0f, 20.0f * static_cast<float>(i) - 15.0f, 0.0f}},
            kLayerWaterDetail);
  }
}

}  // namespace

// Takes the largest of radius minus distance over the circles. With radius 5 at (0, 0) and radius
// 4 at (6, 0), the point (4, 0) scores 1 and 2, so its depth is 2. A pool without circles gives
// minus infinity, which counts as outside everywhere.
float DepthInPool(const PoolData& pool, glm::vec2 point) {
  float depth = -std::numeric_limits<float>::infinity();
  for (const CircleData& circle : pool.circles) {
    depth = std::max(depth, circle.radius - glm::distance(point, circle.center));
  }
  return depth;
}

void BuildPool(const PoolData& pool, ParkMeshes& meshes, engine::Transform* parent) {
  engine::Transform* root = AddEmpty(parent, "Pool", glm::vec3(0.0f))->transform();
  const glm::vec4 outline{pool.rimColor.r * 0.75f, pool.rimColor.g * 0.75f, pool.rimColor.b * 0.75f,
                          1.0f};
  for (const CircleData& circle : pool.circles) {
    const glm::vec3 at{circle.center.x, 0.0f, circle.center.y};
    const float rim = circle.radius + pool.rimWidth;
    // The extra 0.1 lets the darker outline show as a thin line beyond the rim.
    AddPart(root, "Edge", meshes.disc, outline,
            {at + glm::vec3(0, 0.01f, 0), {rim + 0.1f, 1.0f, rim + 0.1f}}, kLayerShadow);
    AddPart(root, "Rim", meshes.disc, pool.rimColor,
            {at + glm::vec3(0, 0.02f, 0), {rim, 1.0f, rim}}, kLayerPoolRim);
    AddPart(root, "Water", WaterDisc(pool, circle), glm::vec4(1.0f),
            {at + glm::vec3(0.0f, kWaterLevel, 0.0f)}, kLayerWater);
    AddGlints(circle, meshes, root);
  }
}

}  // namespace scenes

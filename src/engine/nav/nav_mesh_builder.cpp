/*
 * Gathers the walkable ground and the obstacles into one world-space source, then hands it with
 * the settings to the Recast pipeline. Each Add call appends to that source, so several pieces of
 * ground and obstacles can be given in any order before Build. Build only reads what was gathered,
 * so more may be added afterwards and a further mesh built from the larger whole.
 */
#include "engine/nav/nav_mesh_builder.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/nav/recast_pipeline.h"

namespace engine::nav {
namespace {
constexpr char kTag[] = "[NavMeshBuilder]";
}  // namespace

NavMeshBuilder::NavMeshBuilder(const NavMeshBuildSettings& settings) : settings_(settings) {}

void NavMeshBuilder::AddGround(std::span<const glm::vec3> positions,
                               std::span<const uint32_t> indices, const glm::mat4& model) {
  // Indices count from zero within each call, so they are shifted by the vertices already
  // gathered: after a first rectangle of four corners, index 2 of the second becomes 6.
  const int first = static_cast<int>(source_.vertices.size() / 3);
  for (glm::vec3 p : positions) {
    glm::vec3 world = glm::vec3(model * glm::vec4(p, 1.0f));
    source_.vertices.insert(source_.vertices.end(), {world.x, world.y, world.z});
  }
  size_t skipped = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i];
    uint32_t b = indices[i + 1];
    uint32_t c = indices[i + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) {
      ++skipped;
      continue;
    }
    // The vertices of this call are already stored in world space, so the winding test below sees
    // them as `model` placed them, mirrored or tilted.
    const float* v = source_.vertices.data();
    auto at = [&](uint32_t k) {
      const float* p = v + (first + k) * 3;
      return glm::vec3(p[0], p[1], p[2]);
    };
    // A negative y means the face looks down. Swapping two corners turns it up, as Recast marks
    // only upward faces walkable.
    if (glm::cross(at(b) - at(a), at(c) - at(a)).y < 0.0f) {
      std::swap(b, c);
    }
    source_.triangles.insert(
        source_.triangles.end(),
        {first + static_cast<int>(a), first + static_cast<int>(b), first + static_cast<int>(c)});
  }
  if (skipped > 0) {
    Log::Warning(kTag, "skipped {} ground triangles with vertex indices out of range", skipped);
  }
}

void NavMeshBuilder::AddGroundRectangle(glm::vec3 center, glm::vec2 size) {
  glm::vec2 h = size * 0.5f;
  const glm::vec3 corners[] = {center + glm::vec3(-h.x, 0, -h.y), center + glm::vec3(h.x, 0, -h.y),
                               center + glm::vec3(h.x, 0, h.y), center + glm::vec3(-h.x, 0, h.y)};
  const uint32_t indices[] = {0, 2, 1, 0, 3, 2};
  AddGround(corners, indices);
}

void NavMeshBuilder::AddBoxObstacle(glm::vec3 center, glm::vec3 halfExtents, float yawDegrees) {
  float yaw = glm::radians(yawDegrees);
  glm::vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw));
  glm::vec3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
  BoxObstacle box;
  box.bottom = center.y - halfExtents.y;
  box.top = center.y + halfExtents.y;
  // The corners go round the outline in turn, as the footprint must be a convex polygon; pairing
  // the signs otherwise would cross its edges.
  const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const auto& s : signs) {
    glm::vec3 corner = center + right * (s[0] * halfExtents.x) + forward * (s[1] * halfExtents.z);
    corner.y = box.bottom;
    box.corners.push_back(corner);
  }
  source_.boxes.push_back(std::move(box));
}

void NavMeshBuilder::AddCylinderObstacle(glm::vec3 baseCenter, float radius, float height) {
  source_.cylinders.push_back({baseCenter, radius, height});
}

std::shared_ptr<NavMesh> NavMeshBuilder::Build() const {
  return BuildNavMesh(source_, settings_);
}

}  // namespace engine::nav

#include "engine/render/mesh_primitives.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace engine::render {
namespace {

uint32_t AddVertex(Mesh& mesh, glm::vec3 position, glm::vec3 normal) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(glm::normalize(normal));
  return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// Adds a triangle wound to face the way its vertex normals point; slivers with no area
// (the poles of a sphere) are left out.
void AddFace(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const glm::vec3& pa = mesh.positions[a];
  const glm::vec3 face = glm::cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
  if (glm::dot(face, face) < 1e-14f) {
    return;
  }
  const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
  if (glm::dot(face, normal) < 0.0f) {
    std::swap(b, c);
  }
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddFace(mesh, a, b, c);
  AddFace(mesh, a, c, d);
}

// Quads between consecutive rows of a grid of rows × columns vertices starting at `first`.
void StitchRows(Mesh& mesh, uint32_t first, int rows, int columns) {
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c + 1 < columns; ++c) {
      const uint32_t a = first + static_cast<uint32_t>(r * columns + c);
      const uint32_t below = a + static_cast<uint32_t>(columns);
      AddQuad(mesh, a, a + 1, below + 1, below);
    }
  }
}

void AddCap(Mesh& mesh, float y, float radius, int segments, float facing) {
  const glm::vec3 normal{0.0f, facing, 0.0f};
  const uint32_t center = AddVertex(mesh, {0.0f, y, 0.0f}, normal);
  for (int s = 0; s <= segments; ++s) {
    const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    AddVertex(mesh, {radius * std::cos(angle), y, radius * std::sin(angle)}, normal);
  }
  for (int s = 0; s < segments; ++s) {
    AddFace(mesh, center, center + 1 + static_cast<uint32_t>(s),
            center + 2 + static_cast<uint32_t>(s));
  }
}

// A sphere split at its equator, the halves `gap` apart along y (a capsule when gap > 0).
Mesh MakeRoundBody(float radius, float gap, int segments, int ringsPerHalf) {
  Mesh mesh;
  const int columns = segments + 1;
  int rows = 0;
  for (int half = 0; half < 2; ++half) {
    const float offset = half == 0 ? gap * 0.5f : -gap * 0.5f;
    for (int r = 0; r <= ringsPerHalf; ++r) {
      const float latitude =
          glm::half_pi<float>() * (half == 0 ? 1.0f - static_cast<float>(r) / ringsPerHalf
                                             : -static_cast<float>(r) / ringsPerHalf);
      if (half == 1 && r == 0 && gap <= 0.0f) {
        continue;  // a plain sphere shares its equator
      }
      for (int s = 0; s <= segments; ++s) {
        const float longitude =
            glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 n{std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                          std::cos(latitude) * std::sin(longitude)};
        AddVertex(mesh, n * radius + glm::vec3(0.0f, offset, 0.0f), n);
      }
      ++rows;
    }
  }
  StitchRows(mesh, 0, rows, columns);
  return mesh;
}

// Parallel-transported frame normals along a path: each follows the turn of the path
// without twisting, starting from the direction closest to world up.
std::vector<glm::vec3> PathFrames(std::span<const glm::vec3> path,
                                  std::vector<glm::vec3>& tangents) {
  const size_t count = path.size();
  tangents.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const glm::vec3 ahead = path[std::min(i + 1, count - 1)] - path[i > 0 ? i - 1 : 0];
    tangents[i] = glm::length(ahead) > 1e-6f ? glm::normalize(ahead)
                                             : (i > 0 ? tangents[i - 1] : glm::vec3(0, 0, 1));
  }
  std::vector<glm::vec3> normals(count);
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  if (std::abs(glm::dot(up, tangents[0])) > 0.99f) {
    up = {1.0f, 0.0f, 0.0f};
  }
  normals[0] = glm::normalize(up - tangents[0] * glm::dot(up, tangents[0]));
  for (size_t i = 1; i < count; ++i) {
    const glm::vec3 axis = glm::cross(tangents[i - 1], tangents[i]);
    glm::vec3 n = normals[i - 1];
    if (glm::length(axis) > 1e-6f) {
      const float angle =
          std::acos(std::clamp(glm::dot(tangents[i - 1], tangents[i]), -1.0f, 1.0f));
      n = glm::angleAxis(angle, glm::normalize(axis)) * n;
    }
    normals[i] = glm::normalize(n - tangents[i] * glm::dot(n, tangents[i]));
  }
  return normals;
}

}  // namespace

Mesh MakeBox(glm::vec3 size) {
  Mesh mesh;
  const glm::vec3 half = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {1.0f, -1.0f}) {
      glm::vec3 n{0.0f};
      n[axis] = sign;
      glm::vec3 u{0.0f};
      glm::vec3 v{0.0f};
      u[(axis + 1) % 3] = half[(axis + 1) % 3];
      v[(axis + 2) % 3] = half[(axis + 2) % 3];
      const glm::vec3 center = n * half[axis];
      const uint32_t a = AddVertex(mesh, center - u - v, n);
      const uint32_t b = AddVertex(mesh, center + u - v, n);
      const uint32_t c = AddVertex(mesh, center + u + v, n);
      const uint32_t d = AddVertex(mesh, center - u + v, n);
      AddQuad(mesh, a, b, c, d);
    }
  }
  return mesh;
}

Mesh MakePlane(glm::vec2 size, int subdivisions) {
  Mesh mesh;
  const int cells = std::max(1, subdivisions);
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const float x = (static_cast<float>(column) / cells - 0.5f) * size.x;
      const float z = (static_cast<float>(row) / cells - 0.5f) * size.y;
      AddVertex(mesh, {x, 0.0f, z}, {0.0f, 1.0f, 0.0f});
    }
  }
  StitchRows(mesh, 0, cells + 1, cells + 1);
  return mesh;
}

Mesh MakeCylinder(float radius, float height, int segments) {
  Mesh mesh;
  segments = std::max(3, segments);
  const float half = height * 0.5f;
  for (const float y : {half, -half}) {
    for (int s = 0; s <= segments; ++s) {
      const float angle =
          glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 n{std::cos(angle), 0.0f, std::sin(angle)};
      AddVertex(mesh, {radius * n.x, y, radius * n.z}, n);
    }
  }
  StitchRows(mesh, 0, 2, segments + 1);
  AddCap(mesh, half, radius, segments, 1.0f);
  AddCap(mesh, -half, radius, segments, -1.0f);
  return mesh;
}

Mesh MakeSphere(float radius, int segments, int rings) {
  return MakeRoundBody(radius, 0.0f, std::max(3, segments), std::max(1, rings / 2));
}

Mesh MakeCapsule(float radius, float height, int segments, int rings) {
  return MakeRoundBody(radius, std::max(0.0f, height - 2.0f * radius), std::max(3, segments),
                       std::max(1, rings / 2));
}

Mesh MakeTube(std::span<const glm::vec3> path, float radius, int segments, float arcDegrees) {
  Mesh mesh;
  if (path.size() < 2) {
    return mesh;
  }
  segments = std::max(3, segments);
  const float arc = glm::radians(std::clamp(arcDegrees, 1.0f, 360.0f));
  std::vector<glm::vec3> tangents;
  const std::vector<glm::vec3> ups = PathFrames(path, tangents);
  for (size_t i = 0; i < path.size(); ++i) {
    const glm::vec3 side = glm::cross(tangents[i], ups[i]);
    for (int s = 0; s <= segments; ++s) {
      // Angle 0 is straight down from the path, so a partial arc is the trough's floor.
      const float angle = arc * (static_cast<float>(s) / static_cast<float>(segments) - 0.5f);
      const glm::vec3 n = -ups[i] * std::cos(angle) + side * std::sin(angle);
      AddVertex(mesh, path[i] + n * radius, n);
    }
  }
  StitchRows(mesh, 0, static_cast<int>(path.size()), segments + 1);
  return mesh;
}

void AppendMesh(Mesh& into, const Mesh& part, const glm::mat4& transform) {
  const uint32_t base = static_cast<uint32_t>(into.positions.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool colored = !into.colors.empty() || !part.colors.empty();
  if (colored) {
    into.colors.resize(base, Rgba8{});
  }
  for (size_t i = 0; i < part.positions.size(); ++i) {
    into.positions.push_back(glm::vec3(transform * glm::vec4(part.positions[i], 1.0f)));
    into.normals.push_back(glm::normalize(normalMatrix * part.normals[i]));
    if (colored) {
      into.colors.push_back(i < part.colors.size() ? part.colors[i] : Rgba8{});
    }
  }
  for (const uint32_t index : part.indices) {
    into.indices.push_back(base + index);
  }
  // A mirroring transform turns faces inside out; wind them back.
  if (glm::determinant(glm::mat3(transform)) < 0.0f) {
    for (size_t i = into.indices.size() - part.indices.size(); i + 2 < into.indices.size();
         i += 3) {
      std::swap(into.indices[i + 1], into.indices[i + 2]);
    }
  }
}

}  // namespace engine::render

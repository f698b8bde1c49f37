#include "scenes/world/mesh_shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_primitives.h"

namespace scenes {
namespace {

constexpr float kTau = glm::two_pi<float>();

uint32_t AddVertex(Mesh& mesh, glm::vec3 position, glm::vec3 normal) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  return static_cast<uint32_t>(mesh.positions.size() - 1);
}

void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Rows of `columns` vertices, each row joined to the next by quads (front faces as the
// rows' order and the columns' order make them).
void Stitch(Mesh& mesh, uint32_t first, int rows, int columns) {
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c + 1 < columns; ++c) {
      const uint32_t a = first + static_cast<uint32_t>(r * columns + c);
      const uint32_t b = a + static_cast<uint32_t>(columns);
      AddTriangle(mesh, a, b, a + 1);
      AddTriangle(mesh, a + 1, b, b + 1);
    }
  }
}

// The trough's frame at a point: `side` horizontal and across the path, `up` the nearest
// to world up that is square to the path.
void TroughFrame(glm::vec3 tangent, glm::vec3& side, glm::vec3& up) {
  glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), tangent);
  if (glm::length(across) < 1e-4f) {
    across = {1.0f, 0.0f, 0.0f};
  }
  side = glm::normalize(across);
  up = glm::normalize(glm::cross(tangent, side));
}

std::vector<glm::vec3> Tangents(std::span<const glm::vec3> path) {
  std::vector<glm::vec3> tangents(path.size(), glm::vec3(0, 0, 1));
  for (size_t i = 0; i < path.size(); ++i) {
    const glm::vec3 ahead = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
    if (glm::length(ahead) > 1e-6f) {
      tangents[i] = glm::normalize(ahead);
    } else if (i > 0) {
      tangents[i] = tangents[i - 1];
    }
  }
  return tangents;
}

glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

Mesh MakeCone(float radius, float height, int segments, Rgba8 first, Rgba8 second) {
  Mesh mesh;
  segments = std::max(3, segments);
  const float slope = radius / height;
  for (int s = 0; s < segments; ++s) {
    const float a0 = kTau * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = kTau * static_cast<float>(s + 1) / static_cast<float>(segments);
    const float mid = (a0 + a1) * 0.5f;
    const glm::vec3 normal = glm::normalize(glm::vec3(std::sin(mid), slope, std::cos(mid)));
    const uint32_t tip = AddVertex(mesh, {0.0f, height, 0.0f}, normal);
    const uint32_t b =
        AddVertex(mesh, {radius * std::sin(a0), 0.0f, radius * std::cos(a0)}, normal);
    const uint32_t c =
        AddVertex(mesh, {radius * std::sin(a1), 0.0f, radius * std::cos(a1)}, normal);
    AddTriangle(mesh, tip, b, c);
    const Rgba8 color = s % 2 == 0 ? first : second;
    mesh.colors.insert(mesh.colors.end(), {color, color, color});
  }
  return mesh;
}

Mesh MakeDisc(float radius, int segments, int rings) {
  Mesh mesh;
  segments = std::max(3, segments);
  rings = std::max(1, rings);
  AddVertex(mesh, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  for (int r = 1; r <= rings; ++r) {
    const float distance = radius * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s < segments; ++s) {
      const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
      AddVertex(mesh, {distance * std::sin(angle), 0.0f, distance * std::cos(angle)}, {0, 1, 0});
    }
  }
  auto ring = [&](int r, int s) {
    return r == 0 ? 0u : static_cast<uint32_t>(1 + (r - 1) * segments + (s % segments));
  };
  for (int s = 0; s < segments; ++s) {
    AddTriangle(mesh, 0, ring(1, s), ring(1, s + 1));
    for (int r = 1; r < rings; ++r) {
      AddTriangle(mesh, ring(r, s), ring(r + 1, s), ring(r, s + 1));
      AddTriangle(mesh, ring(r, s + 1), ring(r + 1, s), ring(r + 1, s + 1));
    }
  }
  return mesh;
}

Mesh MakeRectangle(glm::vec2 size) {
  return engine::render::MakePlane(size, 1);
}

Mesh MakeTrough(std::span<const glm::vec3> path, float radius, int segments, float arcDegrees) {
  Mesh mesh;
  if (path.size() < 2) {
    return mesh;
  }
  segments = std::max(2, segments);
  const float arc = glm::radians(std::clamp(arcDegrees, 1.0f, 360.0f));
  const std::vector<glm::vec3> tangents = Tangents(path);
  for (size_t i = 0; i < path.size(); ++i) {
    glm::vec3 side;
    glm::vec3 up;
    TroughFrame(tangents[i], side, up);
    // From the right edge across the floor to the left one, which winds the outside as
    // the front.
    for (int s = 0; s <= segments; ++s) {
      const float angle = arc * (0.5f - static_cast<float>(s) / static_cast<float>(segments));
      const glm::vec3 n = -up * std::cos(angle) + side * std::sin(angle);
      AddVertex(mesh, path[i] + n * radius, n);
    }
  }
  Stitch(mesh, 0, static_cast<int>(path.size()), segments + 1);
  return mesh;
}

std::vector<glm::vec3> TroughEdge(std::span<const glm::vec3> path, float radius, float arcDegrees,
                                  bool left) {
  const float half = glm::radians(std::clamp(arcDegrees, 1.0f, 360.0f)) * 0.5f;
  const float angle = left ? -half : half;
  const std::vector<glm::vec3> tangents = Tangents(path);
  std::vector<glm::vec3> edge;
  for (size_t i = 0; i < path.size(); ++i) {
    glm::vec3 side;
    glm::vec3 up;
    TroughFrame(tangents[i], side, up);
    edge.push_back(path[i] + (-up * std::cos(angle) + side * std::sin(angle)) * radius);
  }
  return edge;
}

Mesh MakePanel(glm::vec2 size, float cell, const std::function<Rgba8(glm::vec2)>& paint) {
  Mesh mesh;
  const int columns = std::max(1, static_cast<int>(std::round(size.x / std::max(0.05f, cell))));
  const int rows = std::max(1, static_cast<int>(std::round(size.y / std::max(0.05f, cell))));
  const glm::vec2 step{size.x / static_cast<float>(columns), size.y / static_cast<float>(rows)};
  const glm::vec3 normal{0.0f, 0.0f, -1.0f};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const float x0 = -size.x * 0.5f + step.x * static_cast<float>(c);
      const float y0 = step.y * static_cast<float>(r);
      const Rgba8 color = paint({x0 + step.x * 0.5f, y0 + step.y * 0.5f});
      // Corners seen from the front (-z): bottom left, bottom right, top right, top left.
      const uint32_t a = AddVertex(mesh, {x0 + step.x, y0, 0.0f}, normal);
      const uint32_t b = AddVertex(mesh, {x0, y0, 0.0f}, normal);
      const uint32_t d = AddVertex(mesh, {x0, y0 + step.y, 0.0f}, normal);
      const uint32_t e = AddVertex(mesh, {x0 + step.x, y0 + step.y, 0.0f}, normal);
      AddTriangle(mesh, a, b, d);
      AddTriangle(mesh, a, d, e);
      mesh.colors.insert(mesh.colors.end(), {color, color, color, color});
    }
  }
  return mesh;
}

Mesh MakeTorus(float major, float minor, int segments, int sides) {
  Mesh mesh;
  segments = std::max(3, segments);
  sides = std::max(3, sides);
  for (int s = 0; s <= segments; ++s) {
    const float around = kTau * static_cast<float>(s) / static_cast<float>(segments);
    const glm::vec3 out{std::sin(around), 0.0f, std::cos(around)};
    for (int k = 0; k <= sides; ++k) {
      const float tube = kTau * static_cast<float>(k) / static_cast<float>(sides);
      const glm::vec3 n = out * std::cos(tube) + glm::vec3(0, 1, 0) * std::sin(tube);
      AddVertex(mesh, out * major + n * minor, n);
    }
  }
  Stitch(mesh, 0, segments + 1, sides + 1);
  return mesh;
}

Mesh MakeLadder(glm::vec3 from, glm::vec3 to, float width, float rungSpacing) {
  Mesh mesh;
  const glm::vec3 climb = to - from;
  const float length = glm::length(climb);
  if (length < 1e-3f) {
    return mesh;
  }
  glm::vec3 flat{climb.x, 0.0f, climb.z};
  const glm::vec3 across = glm::length(flat) > 1e-3f
                               ? glm::normalize(glm::cross(glm::vec3(0, 1, 0), flat))
                               : glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 direction = climb / length;
  // A box stretched along `axis` from its centre `at`.
  auto addBar = [&](glm::vec3 at, glm::vec3 axis, float barLength, float thickness) {
    const glm::vec3 y = glm::normalize(axis);
    glm::vec3 x = glm::cross(y, glm::vec3(0, 0, 1));
    x = glm::length(x) > 1e-3f ? glm::normalize(x) : glm::vec3(1, 0, 0);
    const glm::vec3 z = glm::cross(x, y);
    glm::mat4 place(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4(at, 1));
    engine::render::AppendMesh(mesh, engine::render::MakeBox({thickness, barLength, thickness}),
                               place);
  };
  for (float side : {-0.5f, 0.5f}) {
    addBar(from + climb * 0.5f + across * (side * width), direction, length, 0.07f);
  }
  const int rungs = std::max(1, static_cast<int>(length / std::max(0.1f, rungSpacing)));
  for (int r = 1; r <= rungs; ++r) {
    const float t = static_cast<float>(r) / static_cast<float>(rungs + 1);
    addBar(from + climb * t, across, width, 0.05f);
  }
  return mesh;
}

std::vector<glm::vec3> SmoothPath(std::span<const glm::vec3> points, float spacing) {
  std::vector<glm::vec3> path;
  if (points.size() < 2) {
    path.assign(points.begin(), points.end());
    return path;
  }
  spacing = std::max(0.05f, spacing);
  const size_t last = points.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    const glm::vec3 p0 = points[i > 0 ? i - 1 : 0];
    const glm::vec3 p3 = points[std::min(i + 2, last)];
    const int steps =
        std::max(1, static_cast<int>(std::ceil(glm::distance(points[i], points[i + 1]) / spacing)));
    for (int s = 0; s < steps; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(steps);
      path.push_back(CatmullRom(p0, points[i], points[i + 1], p3, t));
    }
  }
  path.push_back(points[last]);
  return path;
}

}  // namespace scenes

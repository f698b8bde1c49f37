/*
 * Builds the park's own meshes and curves from a few measurements. MakePanel emits separately
 * coloured cells, MakeLadder joins oriented boxes into one mesh, and SmoothPath samples a spline
 * through control points. Small or zero spacings are raised to a minimum, so the divisions stay
 * finite and the counts are at least 1.
 */
#include "scenes/world/mesh_shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_primitives.h"

namespace scenes {
namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents at those ends.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

Mesh MakeRectangle(glm::vec2 size) {
  return engine::render::MakePlane(size, 1);
}

Mesh MakePanel(glm::vec2 size, float cell, const std::function<Rgba8(glm::vec2)>& paint) {
  engine::render::MeshBuilder mesh;
  // Rounds to whole cells, then stretches them to fill the panel: a width of 3 with cell 0.4 gives
  // 7.5, so 8 columns of 0.375.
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
      const uint32_t a = mesh.AddVertex({x0 + step.x, y0, 0.0f}, normal);
      const uint32_t b = mesh.AddVertex({x0, y0, 0.0f}, normal);
      const uint32_t d = mesh.AddVertex({x0, y0 + step.y, 0.0f}, normal);
      const uint32_t e = mesh.AddVertex({x0 + step.x, y0 + step.y, 0.0f}, normal);
      mesh.AddTriangle(a, b, d);
      mesh.AddTriangle(a, d, e);
      // Each cell owns its four vertices, so its colour does not blend into the neighbouring
      // cells.
      mesh.PaintLast(4, color);
    }
  }
  return mesh.Take();
}

Mesh MakeLadder(glm::vec3 from, glm::vec3 to, float width, float rungSpacing) {
  Mesh mesh;
  const glm::vec3 climb = to - from;
  const float length = glm::length(climb);
  if (length < 1e-3f) {
    return mesh;
  }
  glm::vec3 flat{climb.x, 0.0f, climb.z};
  // A vertical climb has no horizontal direction to be across, so its rungs run along x.
  const glm::vec3 across = glm::length(flat) > 1e-3f
                               ? glm::normalize(glm::cross(glm::vec3(0, 1, 0), flat))
                               : glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 direction = climb / length;
  // A box stretched along `axis` from its centre `at`.
  auto addBar = [&](glm::vec3 at, glm::vec3 axis, float barLength, float thickness) {
    const glm::vec3 y = glm::normalize(axis);
    // Builds a right-handed frame around the bar. A bar along z makes this cross product vanish,
    // hence the fallback to x.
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
  // A length of 3 with spacing 0.4 gives 7 rungs at eighths of the climb, 0.375 apart. Dividing by
  // rungs + 1 keeps them off both ends.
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
    // The first and last segments lack an outer neighbour, so the end point itself stands in for
    // it.
    const glm::vec3 p0 = points[i > 0 ? i - 1 : 0];
    const glm::vec3 p3 = points[std::min(i + 2, last)];
    // Steps are counted on the straight distance: 2.5 units at spacing 1 gives 3 steps. Coinciding
    // points still give one.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(glm::distance(points[i], points[i + 1]) / spacing)));
    // t = 1 is left out because the next segment starts there; the very last point is added after
    // the loop.
    for (int s = 0; s < steps; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(steps);
      path.push_back(CatmullRom(p0, points[i], points[i + 1], p3, t));
    }
  }
  path.push_back(points[last]);
  return path;
}

}  // namespace scenes

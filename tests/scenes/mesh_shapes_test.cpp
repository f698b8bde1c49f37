// The park's shapes, the engine's and its own: faces wind the way their normals point (or the
// renderer would cull or light them wrongly), troughs open to the sky, smoothed paths keep their
// control points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/color.h"
#include "engine/render/mesh_primitives.h"
#include "scenes/world/mesh_shapes.h"

namespace {

using scenes::Mesh;

// Checks generated meshes by geometric properties rather than by fixed vertex lists. One
// parameterised test builds each listed shape and compares the winding of its triangles with their
// normals; the others examine the trough's cross-section, the smoothed path and the painted panel.
// Nothing is drawn: the results come from positions, normals, indices and colours alone.
struct ShapeCase {
  // Also becomes part of the test's name, so it must be unique and hold only letters and digits.
  std::string name;
  // A function rather than a finished mesh, so a shape is built when its test runs and not while
  // the suite is registered.
  std::function<Mesh()> make;
};

// Drops from height 5 to 0.2 while bending sideways, so the trough and path are tried on slopes
// and turns.
const std::vector<glm::vec3> kSlide{{0, 5, 0}, {2, 4, 1}, {4, 3, 0}, {5, 1.5f, -2}, {4, 0.2f, -4}};

class ShapeWindingTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeWindingTest, FacesWindTowardsTheirNormals) {
  const Mesh mesh = GetParam().make();
  ASSERT_GT(mesh.triangleCount(), 0u);
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  size_t checked = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[t]];
    const glm::vec3 b = mesh.positions[mesh.indices[t + 1]];
    const glm::vec3 c = mesh.positions[mesh.indices[t + 2]];
    // By the right-hand rule this points out of the side from which a, b, c run counter-clockwise:
    // (0,0,0), (1,0,0), (0,1,0) gives (0,0,1). Swapping two indices would flip it.
    const glm::vec3 face = glm::cross(b - a, c - a);
    // The length is twice the triangle's area; near zero the direction is only rounding noise.
    if (glm::length(face) < 1e-7f) {
      continue;  // a sliver at a pole or a tip
    }
    // The sum is not normalised because only the sign of the dot product matters.
    const glm::vec3 normal = mesh.normals[mesh.indices[t]] + mesh.normals[mesh.indices[t + 1]] +
                             mesh.normals[mesh.indices[t + 2]];
    EXPECT_GT(glm::dot(face, normal), 0.0f) << GetParam().name << " triangle " << t / 3;
    ++checked;
  }
  // Without this, a mesh made mostly of slivers would pass with hardly a triangle compared.
  EXPECT_GT(checked, mesh.triangleCount() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeWindingTest,
    ::testing::Values(
        ShapeCase{"cone", [] { return engine::render::MakeCone(1.0f, 2.0f, 12, {}, {}); }},
        ShapeCase{"disc", [] { return engine::render::MakeDisc(2.0f, 24, 3); }},
        ShapeCase{"trough", [] { return engine::render::MakeTrough(kSlide, 0.5f, 8, 200.0f); }},
        ShapeCase{"panel",
                  [] {
                    return scenes::MakePanel({3.0f, 2.0f}, 0.5f,
                                             [](glm::vec2) { return engine::render::Rgba8{}; });
                  }},
        ShapeCase{"torus", [] { return engine::render::MakeTorus(1.0f, 0.25f, 12, 6); }},
        ShapeCase{"ladder",
                  [] {
                    return scenes::MakeLadder({0, 0, 0}, {0.3f, 4, 0.5f}, 0.5f, 0.4f);
                  }}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(MeshShapesTest, ATroughOpensToTheSkyAlongTheWholeSlide) {
  const Mesh trough = engine::render::MakeTrough(kSlide, 0.5f, 8, 200.0f);
  // Every ring's lowest vertex lies below its path point, and none rises above the rim.
  const size_t ring = 9;
  // Eight segments across give nine vertices a ring, so ring i starts at i × 9; vertex 4 of ring 2
  // is position 22.
  for (size_t i = 0; i < kSlide.size(); ++i) {
    float lowest = 1e9f;
    float highest = -1e9f;
    for (size_t s = 0; s < ring; ++s) {
      // Measured from the path point, so the slide's own descent drops out.
      const float y = trough.positions[i * ring + s].y - kSlide[i].y;
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
    }
    // With radius 0.5 an upright ring reaches down to -0.5, and its lips, 100 degrees either side
    // of the bottom, rise to about 0.09. The limits leave room for rings tilted by the slope.
    EXPECT_LT(lowest, -0.4f) << "point " << i;
    EXPECT_LT(highest, 0.2f) << "point " << i;
  }
  // Its lips sit on either side of the path, level with each other.
  const auto left = engine::render::TroughEdge(kSlide, 0.5f, 200.0f, true);
  const auto right = engine::render::TroughEdge(kSlide, 0.5f, 200.0f, false);
  for (size_t i = 0; i < kSlide.size(); ++i) {
    // The straight distance between lips 100 degrees from the bottom on each side: 2 × 0.5 ×
    // sin(100°), about 0.98.
    EXPECT_NEAR(glm::distance(left[i], right[i]), 2.0f * 0.5f * std::sin(glm::radians(100.0f)),
                0.15f);
  }
}

TEST(MeshShapesTest, SmoothPathsKeepTheirControlPointsAndSpacing) {
  const std::vector<glm::vec3> path = scenes::SmoothPath(kSlide, 0.5f);
  EXPECT_EQ(path.front(), kSlide.front());
  EXPECT_EQ(path.back(), kSlide.back());
  for (const glm::vec3& control : kSlide) {
    // The index of a control point within the smoothed path is not fixed, so the closest point is
    // searched for.
    float nearest = 1e9f;
    for (const glm::vec3& p : path) {
      nearest = std::min(nearest, glm::distance(p, control));
    }
    EXPECT_LT(nearest, 1e-4f) << "every control point is on the curve";
  }
  for (size_t i = 1; i < path.size(); ++i) {
    // Spacing on a curve is not exact, so gaps of up to one and a half times the requested 0.5 are
    // accepted.
    EXPECT_LT(glm::distance(path[i], path[i - 1]), 0.75f);
  }
  // A single point has no segment to smooth and comes back as it is.
  EXPECT_EQ(scenes::SmoothPath(std::vector<glm::vec3>{{1, 2, 3}}, 0.5f).size(), 1u);
}

TEST(MeshShapesTest, PanelCellsArePaintedWhereTheyLie) {
  // A door: the middle metre of the bottom two metres.
  const Mesh panel = scenes::MakePanel({4.0f, 3.0f}, 0.5f, [](glm::vec2 at) {
    return std::abs(at.x) < 0.5f && at.y < 2.0f ? engine::render::Rgba8{255, 0, 0, 255}
                                                : engine::render::Rgba8{0, 0, 255, 255};
  });
  ASSERT_EQ(panel.colors.size(), panel.positions.size());
  // Each cell has four vertices of its own, and the first and third are opposite corners, so their
  // midpoint is the cell's centre.
  for (size_t v = 0; v < panel.positions.size(); v += 4) {
    glm::vec3 centre = (panel.positions[v] + panel.positions[v + 2]) * 0.5f;
    const bool door = std::abs(centre.x) < 0.5f && centre.y < 2.0f;
    EXPECT_EQ(panel.colors[v].r == 255, door) << centre.x << "," << centre.y;
  }
}

}  // namespace

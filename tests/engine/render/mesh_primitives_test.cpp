/*
 * Builds primitive meshes and checks them by counting and by geometry, without a device. Shapes()
 * pairs each generated mesh with the vertex and triangle counts worked out by hand, and two tests
 * walk that table: one for counts, index range and unit normals, the other for winding. The
 * remaining tests build their own meshes to check overall size, where tube rings lie around a
 * path, and what AppendMesh does with a mirrored part. A new shape added to the table is covered
 * by both table tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_primitives.h"

namespace {

using engine::render::Mesh;

struct Shape {
  std::string name;
  Mesh mesh;
  size_t vertices;
  size_t triangles;
  bool closed;  // convex and closed around the origin
};

// Expected counts are written as rows times columns so that a mismatch shows which part is off. A
// plane of 3 cells a side has 4 × 4 = 16 vertices and 3 × 3 × 2 = 18 triangles. A tube along 4
// points with 12 sides has 4 rings of 13, the seam vertex being doubled, and 3 × 12 × 2 = 72
// triangles.
std::vector<Shape> Shapes() {
  const std::vector<glm::vec3> path = {{0, 0, 0}, {0, -1, 4}, {3, -2, 6}, {6, -4, 6}};
  return {
      {"box", engine::render::MakeBox({2, 1, 3}), 24, 12, true},
      {"plane", engine::render::MakePlane({4, 4}, 3), 16, 18, false},
      // Side rows of 17, two caps of a centre plus 17.
      {"cylinder", engine::render::MakeCylinder(1, 2, 16), 17 * 2 + 18 * 2, 32 + 16 * 2, true},
      // 13 rows of 17; the two pole rows lose their sliver triangles.
      {"sphere", engine::render::MakeSphere(1, 16, 12), 13 * 17, 12 * 16 * 2 - 2 * 16, true},
      {"capsule", engine::render::MakeCapsule(0.5f, 3, 16, 8), 10 * 17, 9 * 16 * 2 - 2 * 16, true},
      {"tube", engine::render::MakeTube(path, 0.5f, 12), 4 * 13, 3 * 12 * 2, false},
      {"half tube", engine::render::MakeTube(path, 0.5f, 8, 180.0f), 4 * 9, 3 * 8 * 2, false},
      {"trough", engine::render::MakeTrough(path, 0.5f, 8, 200.0f), 4 * 9, 3 * 8 * 2, false},
      // Each segment its own flat triangle.
      {"cone", engine::render::MakeCone(1, 2, 12, {}, {}), 12 * 3, 12, false},
      // A centre, three rings of 24 without a doubled seam: a fan and two bands of quads.
      {"disc", engine::render::MakeDisc(2, 24, 3), 1 + 3 * 24, 24 + 2 * 24 * 2, false},
      {"torus", engine::render::MakeTorus(1, 0.25f, 12, 6), 13 * 7, 12 * 6 * 2, false},
  };
}

TEST(MeshPrimitivesTest, CountsIndicesAndNormalsAreSound) {
  for (const Shape& shape : Shapes()) {
    const Mesh& mesh = shape.mesh;
    EXPECT_EQ(mesh.vertexCount(), shape.vertices) << shape.name;
    EXPECT_EQ(mesh.triangleCount(), shape.triangles) << shape.name;
    // Fatal for the test, as normals are looked up by vertex index and need one entry per
    // position.
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size()) << shape.name;
    for (const glm::vec3& n : mesh.normals) {
      EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << shape.name;
    }
    for (const uint32_t index : mesh.indices) {
      ASSERT_LT(index, mesh.vertexCount()) << shape.name;
    }
  }
}

TEST(MeshPrimitivesTest, FacesWindOutwardsAlongTheirNormals) {
  for (const Shape& shape : Shapes()) {
    const Mesh& mesh = shape.mesh;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
      const glm::vec3 a = mesh.positions[mesh.indices[t]];
      const glm::vec3 b = mesh.positions[mesh.indices[t + 1]];
      const glm::vec3 c = mesh.positions[mesh.indices[t + 2]];
      const glm::vec3 face = glm::cross(b - a, c - a);
      // A triangle without area has a zero cross product, so it has no direction to compare.
      ASSERT_GT(glm::length(face), 0.0f) << shape.name;
      // The three normals are summed because on curved shapes they differ; the sum stands for the
      // average direction, and its length does not affect the sign.
      const glm::vec3 normals = mesh.normals[mesh.indices[t]] + mesh.normals[mesh.indices[t + 1]] +
                                mesh.normals[mesh.indices[t + 2]];
      EXPECT_GT(glm::dot(face, normals), 0.0f) << shape.name << " triangle " << t / 3;
      // The check above would still pass if winding and normals were both reversed. On a convex
      // shape around the origin the triangle's centre itself points outwards, which settles it
      // independently.
      if (shape.closed) {
        EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f), 0.0f) << shape.name << " points inwards";
      }
    }
  }
}

TEST(MeshPrimitivesTest, ShapesHaveTheSizeAskedFor) {
  const auto extent = [](const Mesh& mesh) {
    // Starts inside out, so the first vertex replaces both limits.
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
    for (const glm::vec3& p : mesh.positions) {
      min = glm::min(min, p);
      max = glm::max(max, p);
    }
    return max - min;
  };
  const auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; };
  EXPECT_TRUE(near(extent(engine::render::MakeBox({2, 1, 3})), {2, 1, 3}));
  EXPECT_TRUE(near(extent(engine::render::MakePlane({4, 6}, 2)), {4, 0, 6}));
  EXPECT_TRUE(near(extent(engine::render::MakeSphere(1.5f)), {3, 3, 3}));
  // The capsule's height includes its round ends: 3 in all, not 3 plus two radii.
  EXPECT_NEAR(extent(engine::render::MakeCapsule(0.5f, 3)).y, 3.0f, 1e-4f);
  EXPECT_NEAR(extent(engine::render::MakeCylinder(1, 2)).y, 2.0f, 1e-4f);
}

TEST(MeshPrimitivesTest, TubeRingsSitAtTheRadiusAroundThePath) {
  const std::vector<glm::vec3> path = {{0, 0, 0}, {0, 0, 5}, {5, 0, 10}, {5, -3, 15}};
  const Mesh tube = engine::render::MakeTube(path, 0.75f, 10);
  for (size_t ring = 0; ring < path.size(); ++ring) {
    for (size_t s = 0; s <= 10; ++s) {
      // Ten sides make 11 vertices a ring, the last closing the seam, so ring 2 starts at position
      // 22.
      const glm::vec3 p = tube.positions[ring * 11 + s];
      EXPECT_NEAR(glm::distance(p, path[ring]), 0.75f, 1e-4f);
    }
  }
  // A trough's floor is below the path: water runs in it.
  const Mesh trough = engine::render::MakeTube(path, 0.75f, 8, 180.0f);
  // With 8 segments over 180 degrees a ring has 9 vertices; number 4 is the middle of the arc, its
  // lowest point, close to 0.75 below the path.
  EXPECT_LT(trough.positions[4].y, path[0].y - 0.7f);
  // A path of one point has no segment to sweep along and yields an empty mesh.
  EXPECT_TRUE(engine::render::MakeTube(std::span(path.data(), 1), 1.0f).positions.empty());
}

TEST(MeshPrimitivesTest, AppendingMovesThePartAndKeepsMirroredFacesOutward) {
  Mesh merged;
  AppendMesh(merged, engine::render::MakeBox({1, 1, 1}));
  // The scale applies before the translation, so the second box is mirrored about its own centre
  // and then moved to x = 5.
  AppendMesh(merged, engine::render::MakeBox({1, 1, 1}),
             glm::scale(glm::translate(glm::mat4(1.0f), {5, 0, 0}), {-1, 1, 1}));
  EXPECT_EQ(merged.vertexCount(), 48u);
  EXPECT_EQ(merged.triangleCount(), 24u);
  // The first box fills indices 0 to 35 (12 triangles × 3), so this visits just the mirrored one.
  for (size_t t = 36; t < merged.indices.size(); t += 3) {
    const glm::vec3 a = merged.positions[merged.indices[t]];
    const glm::vec3 b = merged.positions[merged.indices[t + 1]];
    const glm::vec3 c = merged.positions[merged.indices[t + 2]];
    const glm::vec3 centre = (a + b + c) / 3.0f - glm::vec3(5, 0, 0);
    // Mirroring reverses the winding, so this holds only if the triangles were turned round again
    // when appended.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), centre), 0.0f);
    EXPECT_GT(glm::dot(merged.normals[merged.indices[t]], centre), 0.0f);
  }
}

}  // namespace

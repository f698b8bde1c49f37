// The one place shapes are stitched: grids of rows and columns, open or closed into rings,
// fans, with faces either turned to their normals or wound as listed.
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/mesh_builder.h"

namespace {

using engine::render::MeshBuilder;
using engine::render::Rgba8;
using engine::render::Winding;
using Indices = std::vector<uint32_t>;

// A flat grid in the xz plane: rows along +z, columns along +x, normals `up`.
MeshBuilder Grid(int rows, int columns, glm::vec3 up) {
  MeshBuilder builder;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      builder.AddVertex({static_cast<float>(c), 0.0f, static_cast<float>(r)}, up);
    }
  }
  return builder;
}

TEST(MeshBuilderTest, ListedQuadsJoinEachRowToTheNext) {
  MeshBuilder builder = Grid(2, 3, {0, 1, 0});
  builder.StitchRows(0, 2, 3, Winding::Listed);
  // here, below, next; next, below, below next.
  EXPECT_EQ(builder.mesh().indices, (Indices{0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5}));
}

TEST(MeshBuilderTest, FacingQuadsTurnTowardsTheirNormals) {
  for (const float side : {1.0f, -1.0f}) {
    MeshBuilder builder = Grid(2, 2, {0, side, 0});
    builder.StitchRows(0, 2, 2, Winding::FacingNormals);
    const auto& mesh = builder.mesh();
    ASSERT_EQ(mesh.triangleCount(), 2u);
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
      const glm::vec3 a = mesh.positions[mesh.indices[t]];
      const glm::vec3 face = glm::cross(mesh.positions[mesh.indices[t + 1]] - a,
                                        mesh.positions[mesh.indices[t + 2]] - a);
      EXPECT_GT(face.y * side, 0.0f) << "side " << side << " triangle " << t / 3;
    }
  }
}

TEST(MeshBuilderTest, FacesWithoutAreaAreLeftOut) {
  MeshBuilder builder;
  const uint32_t a = builder.AddVertex({0, 0, 0}, {0, 1, 0});
  const uint32_t b = builder.AddVertex({1, 0, 0}, {0, 1, 0});
  const uint32_t c = builder.AddVertex({2, 0, 0}, {0, 1, 0});  // on the line through a and b
  builder.AddFace(a, b, c);
  builder.AddTriangle(a, b, c);  // listed triangles are kept as they are
  EXPECT_EQ(builder.mesh().indices, (Indices{0, 1, 2}));
}

TEST(MeshBuilderTest, ClosedRowsAndFansWrapRoundWithoutADoubledSeam) {
  MeshBuilder builder;
  const uint32_t center = builder.AddVertex({0, 0, 0}, {0, 1, 0});
  for (int ring = 1; ring <= 2; ++ring) {
    for (int s = 0; s < 3; ++s) {
      builder.AddVertex({static_cast<float>(ring), 0.0f, static_cast<float>(s)}, {0, 1, 0});
    }
  }
  builder.StitchFan(center, 1, 3, Winding::Listed, true);
  EXPECT_EQ(builder.mesh().indices, (Indices{0, 1, 2, 0, 2, 3, 0, 3, 1}));
  const size_t fan = builder.mesh().indices.size();
  builder.StitchRows(1, 2, 3, Winding::Listed, true);
  const Indices rows(builder.mesh().indices.begin() + static_cast<long>(fan),
                     builder.mesh().indices.end());
  EXPECT_EQ(rows, (Indices{1, 4, 2, 2, 4, 5, 2, 5, 3, 3, 5, 6, 3, 6, 1, 1, 6, 4}));
}

TEST(MeshBuilderTest, OpenFansStopAtTheirLastVertex) {
  MeshBuilder builder = Grid(1, 4, {0, 1, 0});
  builder.StitchFan(0, 1, 3, Winding::Listed);
  EXPECT_EQ(builder.mesh().indices, (Indices{0, 1, 2, 0, 2, 3}));
}

TEST(MeshBuilderTest, PaintingColoursOnlyTheLastVertices) {
  MeshBuilder builder = Grid(1, 3, {0, 1, 0});
  builder.PaintLast(2, {255, 0, 0, 255});
  builder.AddVertex({0, 1, 0}, {0, 1, 0});
  builder.PaintLast(1, {0, 0, 255, 255});
  const std::vector<Rgba8> expected{Rgba8{}, {255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}};
  EXPECT_EQ(builder.Take().colors, expected);
}

}  // namespace

#include "puzzle/ui/wheel_disc.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"
#include "engine/ui/vertex_helper.h"

namespace {

class WheelDiscTest : public ui_testing::UiFixture {};

TEST_F(WheelDiscTest, TheFaceFillsTheSmallerSideWithAFeatheredRimOverItsShadow) {
  auto* disc = Add<Lexigrid::WheelDisc>(Element("Disc", canvasRect, {400.0f, 300.0f}));
  disc->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  disc->segments = 32;
  const engine::ui::VertexHelper& mesh = disc->mesh();
  // Two rings of a centre and two vertices per segment, three triangles per segment each.
  ASSERT_EQ(mesh.currentVertCount(), 2 * (1 + 2 * 32));
  EXPECT_EQ(mesh.currentIndexCount(), 2 * 3 * 3 * 32);
  const auto& vertices = mesh.vertices();
  const size_t face = 1 + 2 * 32;
  for (size_t i = face; i < vertices.size(); ++i) {
    const float distance = glm::length(glm::vec2(vertices[i].position));
    EXPECT_LE(distance, 150.0f + 1e-3f);
    // The outer edge is transparent, the rest solid.
    EXPECT_FLOAT_EQ(vertices[i].color.a, i > face && (i - face) % 2 == 0 ? 0.0f : 1.0f) << i;
  }
  EXPECT_LT(vertices[0].position.y, 0.0f) << "the shadow sits below the face";
  EXPECT_LT(vertices[0].color.a, 1.0f);
}

}  // namespace

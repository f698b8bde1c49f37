/*
 * Checks the selection line in two stages: the point list left after SetPoints drops repeats or
 * smooths the path, and the mesh built from that list. Mesh checks count triangles and measure how
 * far vertices lie from the path, so they don't depend on vertex order.
 */
#include "puzzle/ui/ui_line.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"
#include "engine/ui/vertex_helper.h"

namespace {

class UILineTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    line = Add<Lexigrid::UILine>(Element("line", canvasRect, {400.0f, 400.0f}));
    line->thickness = 10.0f;
    line->lineRoundness = 4;
  }
  // Three indices make one triangle.
  int Triangles() { return line->mesh().currentIndexCount() / 3; }
  // The distance from p to the nearest point of the drawn path.
  float DistanceToPath(glm::vec2 p) const {
    float best = INFINITY;
    const auto& points = line->LinePoints();
    // Walks pairs of neighbouring points; with fewer than two points there is no segment and the
    // result stays infinite.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const glm::vec2 a = points[i];
      const glm::vec2 ab = points[i + 1] - a;
      // Projects p onto the segment and clamps to its ends. The division needs two different
      // points, which holds for the plain lines measured here because repeated neighbours are
      // dropped.
      const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
      best = std::min(best, glm::distance(p, a + ab * t));
    }
    return best;
  }

  Lexigrid::UILine* line = nullptr;
};

TEST_F(UILineTest, RepeatedPointsAreDroppedAndOneDistinctPointDrawsNothing) {
  // Only neighbouring repeats go: the last (0, 0) is kept because (50, 0) comes between it and the
  // first.
  line->SetPoints({{0, 0}, {0, 0}, {50, 0}, {50, 0}, {50, 0}, {0, 0}});
  EXPECT_EQ(line->LinePoints(), (std::vector<glm::vec2>{{0, 0}, {50, 0}, {0, 0}}));
  line->SetPoints({{20, 20}, {20, 20}});
  EXPECT_EQ(line->LinePoints(), (std::vector<glm::vec2>{{20, 20}}));
  EXPECT_EQ(Triangles(), 0);
}

TEST_F(UILineTest, ABentLineHasCapsSegmentsAndARoundedJointWithinItsThickness) {
  line->SetPoints({{0, 0}, {100, 0}, {100, 100}});
  // Two caps and one joint of 4 triangles each, two segments of two.
  EXPECT_EQ(Triangles(), 4 + 4 + 4 + 2 * 2);
  for (const engine::ui::UIVertex& vertex : line->mesh().vertices()) {
    // The thickness of 10 reaches to each side of the path, so the drawn line is 20 units wide.
    EXPECT_LE(DistanceToPath(glm::vec2(vertex.position)), 10.0f + 1e-3f);
    EXPECT_EQ(vertex.color, line->color());
  }
  // The joint's fan reaches the outer corner of the bend, below and right of (100, 0).
  const glm::vec2 outer = glm::vec2(100, 0) + glm::normalize(glm::vec2(1, -1)) * 10.0f;
  const auto& vertices = line->mesh().vertices();
  EXPECT_TRUE(std::any_of(vertices.begin(), vertices.end(), [&](const engine::ui::UIVertex& v) {
    return ui_testing::Near(glm::vec2(v.position), outer, 1e-3f);
  }));
}

TEST_F(UILineTest, NoRoundnessDrawsOnlyTheSegments) {
  line->lineRoundness = 0;
  line->SetPoints({{0, 0}, {100, 0}, {100, 100}});
  // With no caps or joint, just two triangles for each of the two segments remain.
  EXPECT_EQ(Triangles(), 4);
}

TEST_F(UILineTest, SmoothingRaisesThePointCountToThePointsGivenAndKeepsIt) {
  line->cubicSpline = true;
  line->cubicSplinePoints = 3;
  line->SetPoints({{0, 0}, {50, 40}, {100, 0}, {150, 40}, {200, 0}});
  EXPECT_EQ(line->cubicSplinePoints, 5);
  EXPECT_EQ(line->LinePoints().size(), 5u);
  // Fewer points don't bring the count back down to 3: once raised to 5 it stays, and these three
  // points are smoothed into five.
  line->SetPoints({{0, 0}, {50, 40}, {100, 0}});
  EXPECT_EQ(line->cubicSplinePoints, 5);
  EXPECT_EQ(line->LinePoints().size(), 5u);
  // Smoothing must keep the ends in place, since only the path between them may change.
  EXPECT_TRUE(ui_testing::Near(line->LinePoints().front(), {0, 0}, 1e-3f));
  EXPECT_TRUE(ui_testing::Near(line->LinePoints().back(), {100, 0}, 1e-3f));
}

TEST_F(UILineTest, TwoPointsAreNotSmoothed) {
  line->cubicSpline = true;
  line->cubicSplinePoints = 12;
  line->SetPoints({{0, 0}, {80, 0}});
  // Two points make a straight line, so they come back as given despite the 12 points asked for.
  EXPECT_EQ(line->LinePoints(), (std::vector<glm::vec2>{{0, 0}, {80, 0}}));
}

}  // namespace

/*
 * Checks the meshes that images generate, by geometry and not by pixels. Small helpers measure a
 * mesh's area, test that it stays inside a rectangle, and test whether it covers a point. The
 * tests set an image's type, fill or sprite and then read mesh(), which reflects the settings made
 * so far.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/layout_utility.h"
#include "ui_fixture.h"

namespace {

using engine::ui::Image;
using engine::ui::LayoutUtility;
using engine::ui::RectTransform;
using engine::ui::Sprite;
using engine::ui::VertexHelper;

// Total area of a mesh's triangles.
float Area(const VertexHelper& mesh) {
  // Half the absolute cross product of two edges gives a triangle's area, so winding does not
  // matter. Overlapping triangles count twice, which lets an area check catch overlaps as well as
  // gaps.
  float area = 0.0f;
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    glm::vec2 a(v[idx[i]].position), b(v[idx[i + 1]].position), c(v[idx[i + 2]].position);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

bool AllInside(const VertexHelper& mesh, const engine::ui::Rect& r) {
  // A small tolerance absorbs rounding at the edges. A mesh with no vertices passes, so this needs
  // a coverage check beside it.
  for (const auto& vertex : mesh.vertices()) {
    if (vertex.position.x < r.xMin() - 1e-3f || vertex.position.x > r.xMax() + 1e-3f ||
        vertex.position.y < r.yMin() - 1e-3f || vertex.position.y > r.yMax() + 1e-3f) {
      return false;
    }
  }
  return true;
}

class ImageTest : public ui_testing::UiFixture {
 protected:
  Image* Make(glm::vec2 size) { return Add<Image>(Element("image", canvasRect, size)); }
};

// One fill setting with two probe points. What the origin number means depends on the method: 0 is
// the left for Horizontal but the bottom for Vertical.
struct FillCase {
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  glm::vec2 probeInside;   // a point (fraction of the rectangle) that must be covered
  glm::vec2 probeOutside;  // and one that must not
};

// Whether a point lies in any triangle of the mesh.
bool Covers(const VertexHelper& mesh, glm::vec2 p) {
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    glm::vec2 a(v[idx[i]].position), b(v[idx[i + 1]].position), c(v[idx[i + 2]].position);
    // The sign tells on which side of the line from p0 to p1 the point q lies. For the triangle
    // (0,0), (1,0), (0,1) and the point (0.25, 0.25) the three results are 0.25, 0.5 and 0.25.
    auto side = [](glm::vec2 p0, glm::vec2 p1, glm::vec2 q) {
      return (p1.x - p0.x) * (q.y - p0.y) - (q.x - p0.x) * (p1.y - p0.y);
    };
    float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean the point is outside. Accepting all positive or all negative makes either
    // winding work, and a zero, a point on an edge, counts as inside.
    if (!(negative && positive)) {
      return true;
    }
  }
  return false;
}

TEST_F(ImageTest, FilledImagesCoverTheirShareFromTheirOrigin) {
  using M = Image::FillMethod;
  // The probes sit on either side of the fill's edge. Horizontal from origin 1 at 0.3 covers the
  // right part from 0.7 on, so 0.8 is in and 0.6 is out.
  const FillCase cases[] = {
      {M::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
      {M::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
      {M::Vertical, 0, true, 0.5f, {0.5f, 0.4f}, {0.5f, 0.6f}},
      {M::Vertical, 1, true, 0.25f, {0.5f, 0.9f}, {0.5f, 0.7f}},
      // From the bottom, clockwise: the left side fills first.
      {M::Radial360, 0, true, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
      {M::Radial360, 0, false, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
      {M::Radial360, 2, true, 0.5f, {0.9f, 0.5f}, {0.1f, 0.5f}},
      {M::Radial180, 0, true, 0.5f, {0.2f, 0.6f}, {0.8f, 0.6f}},
      {M::Radial90, 0, true, 0.5f, {0.3f, 0.9f}, {0.9f, 0.3f}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << c.origin
                                    << " cw " << c.clockwise << " " << c.amount);
    Image* image = Make({200, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    const engine::ui::Rect& r = image->rectTransform()->rect();
    const VertexHelper& mesh = image->mesh();
    EXPECT_TRUE(AllInside(mesh, r));
    // Fractions are scaled to the rectangle: for one from (-100, -50) sized 200 by 100, the
    // fraction (0.2, 0.5) is the point (-60, 0).
    EXPECT_TRUE(Covers(mesh, r.min() + r.size() * c.probeInside));
    EXPECT_FALSE(Covers(mesh, r.min() + r.size() * c.probeOutside));
  }
}

TEST_F(ImageTest, RadialFillAreaGrowsWithTheAmount) {
  Image* image = Make({100, 100});
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Radial360);
  // Every eighth of a turn from an edge's middle covers an eighth of a square.
  for (float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
    SCOPED_TRACE(amount);
    image->SetFillAmount(amount);
    EXPECT_NEAR(Area(image->mesh()), 10000.0f * amount, 1.0f);
  }
  // Amounts above 1 are clamped.
  image->SetFillAmount(2.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(ImageTest, SlicedImagesKeepTheirCorners) {
  auto sprite = std::make_shared<Sprite>();
  sprite->textureSize = {64, 64};
  sprite->region = {0, 0, 64, 64};
  sprite->border = {10, 10, 10, 10};
  Image* image = Make({200, 100});
  image->SetSprite(sprite);
  image->SetType(Image::Type::Sliced);
  const VertexHelper& mesh = image->mesh();
  // Three columns by three rows make nine quads of six indices each.
  EXPECT_EQ(mesh.currentIndexCount(), 9 * 6);
  EXPECT_NEAR(Area(mesh), 200.0f * 100.0f, 1e-2f);
  // The bottom-left piece is exactly the border, with the sprite's corner texels.
  const auto& v = mesh.vertices();
  // The rectangle starts at (-100, -50), so a border of 10 puts this piece's inner corner at (-90,
  // -40).
  EXPECT_EQ(glm::vec2(v[2].position), glm::vec2(-90, -40));
  EXPECT_NEAR(v[2].uv0.x, 10.0f / 64.0f, 1e-6f);
  EXPECT_NEAR(v[2].uv0.y, 54.0f / 64.0f, 1e-6f);  // texture rows count from the top

  image->SetFillCenter(false);
  // Dropping the centre leaves eight quads. The minimum width is the left and right borders, 10 +
  // 10.
  EXPECT_EQ(image->mesh().currentIndexCount(), 8 * 6);
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(image->rectTransform()), 20.0f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAtThePivot) {
  auto sprite = std::make_shared<Sprite>();
  sprite->textureSize = {50, 100};
  sprite->region = {0, 0, 50, 100};
  Image* image = Make({200, 100});
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  image->rectTransform()->SetPivot({0.0f, 0.5f});
  // The sprite could grow 4 times across but only 1 time up, so the smaller scale wins and it is
  // drawn at 50 by 100.
  EXPECT_NEAR(Area(image->mesh()), 50.0f * 100.0f, 1e-2f);
  // With the pivot at x 0 the spare width all goes to the right, so the picture starts at the left
  // edge.
  EXPECT_NEAR(image->mesh().vertices()[0].position.x, image->rectTransform()->rect().xMin(), 1e-4f);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(image->rectTransform()), 50.0f);
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), glm::vec2(50, 100));
}

}  // namespace

/*
 * Builds small element trees on a canvas, steps the loop once, draws into a fresh DrawList and
 * checks the vertices, batches and counters that come out. The frame step comes before the first
 * draw; later changes to alpha, mesh or position are drawn without another step, so the draw
 * itself has to pick them up. Elements are placed from their parent's centre with y up, while the
 * expected vertices are window pixels with y down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "ui_fixture.h"

namespace {

using engine::render::DrawList;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::UiSystem;
using engine::ui::VertexHelper;

class UiDrawingTest : public ui_testing::UiFixture {
 protected:
  // Starts from an empty list, so vertex indices count from the first graphic drawn, and
  // lastDrawStats afterwards describes this call.
  DrawList Draw() {
    DrawList list;
    UiSystem::Current().Draw(list);
    return list;
  }
  Image* Box(const std::string& name, RectTransform* parent, glm::vec2 size, glm::vec2 position,
             glm::vec4 color) {
    Image* image = Add<Image>(Element(name, parent, size, position));
    image->SetColor(color);
    return image;
  }
};

TEST_F(UiDrawingTest, ElementsLandInWindowPixelsInHierarchyOrder) {
  Box("back", canvasRect, {100, 50}, {0, 0}, {1, 0, 0, 1});
  Box("front", canvasRect, {10, 10}, {0, 400}, {0, 0, 1, 1});
  StepFrames(1);
  DrawList list = Draw();
  // Two quads of four vertices: 0 to 3 are the back box, 4 to 7 the front one. The assert ends the
  // test before the indexing below could run past the end.
  ASSERT_EQ(list.vertices().size(), 8u);
  // The screen is 1920 tall: the back box spans y 935..985 from the top of the window.
  glm::vec2 low(1e9f), high(-1e9f);
  for (size_t i = 0; i < 4; ++i) {
    low = glm::min(low, list.vertices()[i].position);
    high = glm::max(high, list.vertices()[i].position);
  }
  EXPECT_EQ(low, glm::vec2(490, 935));
  EXPECT_EQ(high, glm::vec2(590, 985));
  EXPECT_EQ(list.vertices()[0].color.r, 255);
  EXPECT_EQ(list.vertices()[4].color.b, 255);        // drawn second, so on top
  EXPECT_LT(list.vertices()[4].position.y, 935.0f);  // higher up the screen
  EXPECT_EQ(list.batches().size(), 1u);              // same texture, no clip: one draw call
}

TEST_F(UiDrawingTest, AnUnchangedFrameReusesEveryMesh) {
  for (int i = 0; i < 20; ++i) {
    Box("box", canvasRect, {10, 10}, {i * 12.0f, 0}, glm::vec4(1.0f));
  }
  StepFrames(1);
  Draw();
  EXPECT_EQ(UiSystem::Current().lastDrawStats().meshesTransformed, 20u);
  StepFrames(1);
  DrawList again = Draw();
  // Nothing changed since the first draw, so no mesh is transformed again, yet the new list must
  // still receive all 20 quads: 20 × 4 = 80 vertices.
  EXPECT_EQ(UiSystem::Current().lastDrawStats().meshesTransformed, 0u);
  EXPECT_EQ(UiSystem::Current().lastDrawStats().graphicsDrawn, 20u);
  EXPECT_EQ(again.vertices().size(), 80u);
}

TEST_F(UiDrawingTest, GroupsFadeTheirSubtreeAndInvisibleOnesDrawNothing) {
  RectTransform* panel = Element("panel", canvasRect, {400, 400});
  CanvasGroup* group = Add<CanvasGroup>(panel);
  Image* image = Box("box", panel, {10, 10}, {0, 0}, {1, 1, 1, 0.5f});
  group->SetAlpha(0.5f);
  StepFrames(1);
  DrawList list = Draw();
  ASSERT_EQ(list.vertices().size(), 4u);
  EXPECT_EQ(list.vertices()[0].color.a, 64);  // 0.5 × 0.5 of 255, rounded
  group->SetAlpha(0.0f);
  EXPECT_TRUE(Draw().vertices().empty());
  // Back to opaque, so that the empty list below can only come from the image's own fade, which
  // has zero duration.
  group->SetAlpha(1.0f);
  image->CrossFadeAlpha(0.0f, 0.0f, true);
  EXPECT_TRUE(Draw().vertices().empty());
}

TEST_F(UiDrawingTest, MasksClipAndCullTheirContent) {
  RectTransform* viewport = Element("viewport", canvasRect, {200, 200});
  Add<engine::ui::RectMask2D>(viewport);
  Box("inside", viewport, {50, 50}, {0, 0}, glm::vec4(1.0f));
  Box("outside", viewport, {50, 50}, {0, 500}, glm::vec4(1.0f));
  // As far outside the viewport as the culled box, but not maskable, so it is still drawn.
  Image* free = Box("unmasked", viewport, {50, 50}, {0, -500}, glm::vec4(1.0f));
  free->maskable = false;
  StepFrames(1);
  DrawList list = Draw();
  EXPECT_EQ(UiSystem::Current().lastDrawStats().graphicsCulled, 1u);
  ASSERT_EQ(list.batches().size(), 2u);
  EXPECT_TRUE(list.batches()[0].clipped);
  // The viewport is centred on the screen: 540 - 100 = 440 and 960 - 100 = 860. The unmasked box
  // carries no clip and so needs a second batch.
  EXPECT_EQ(list.batches()[0].clip, (engine::render::Rect{440, 860, 200, 200}));
  EXPECT_FALSE(list.batches()[1].clipped);
}

// A graphic that fills its own mesh: a triangle fan approximating a disc.
class Disc : public engine::ui::MaskableGraphic {
 public:
  // A plain field: changing it does not mark the mesh for rebuilding, so SetVerticesDirty must
  // follow.
  int segments = 8;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override {
    const engine::ui::Rect& r = rectTransform()->rect();
    // Half the shorter side keeps the disc inside a rect that is not square.
    float radius = std::min(r.width, r.height) * 0.5f;
    vh.AddVert(glm::vec3(r.center(), 0.0f), color(), {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
      float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
      glm::vec2 p = r.center() + radius * glm::vec2(std::cos(angle), std::sin(angle));
      vh.AddVert(glm::vec3(p, 0.0f), color(), {0.5f, 0.5f});
      // Vertex 0 is the centre, 1 to segments the rim. The modulo closes the fan: with 8 segments,
      // i = 7 gives the triangle 0, 8, 1.
      vh.AddTriangle(0, 1 + i, 1 + (i + 1) % segments);
    }
  }
};

TEST_F(UiDrawingTest, AGraphicCanFillItsOwnTriangleMesh) {
  RectTransform* rect = Element("disc", canvasRect, {100, 100});
  Disc* disc = Add<Disc>(rect);
  StepFrames(1);
  DrawList list = Draw();
  EXPECT_EQ(list.triangleCount(), 8u);
  EXPECT_EQ(list.vertices()[0].position, glm::vec2(540, 960));
  disc->segments = 16;
  disc->SetVerticesDirty();
  EXPECT_EQ(Draw().triangleCount(), 16u);
  // The mesh follows the element when the element moves, without being rebuilt.
  uint64_t version = disc->meshVersion();
  rect->SetAnchoredPosition({100, 0});
  DrawList moved = Draw();
  EXPECT_EQ(disc->meshVersion(), version);
  EXPECT_EQ(moved.vertices()[0].position, glm::vec2(640, 960));
}

}  // namespace

/*
 * Checks how RectTransform turns anchors, pivot, anchored position and size delta into a
 * rectangle, and how that placement holds when the parent is resized or swapped, the object is
 * moved or copied, or the pivot changes. The tests hang rectangles under a parent that the fixture
 * builds afresh, change one thing and read the result back. Apart from the child list test at the
 * end no frame is stepped, so the getters have to reflect a setter at once. The expected numbers
 * are worked out from the parent's size and centre pivot; changing either in SetUp invalidates
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "ui_fixture.h"

namespace {

using engine::GameObject;
using engine::ui::Rect;
using engine::ui::RectTransform;
using ui_testing::Near;

class RectTransformTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // A 200 × 100 parent centred on the canvas, pivot in its centre: its own space runs
    // from (-100, -50) to (100, 50).
    parent = Element("parent", canvasRect, {200, 100});
  }
  RectTransform* parent = nullptr;
};

// One row of the placement table: the five values given to SetLayout, then what must be read back.
// Rows are filled by position, so the order of the fields is part of the table.
struct PlacementCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  glm::vec2 size;           // expected rect size
  glm::vec2 localPosition;  // expected pivot position in the parent's space
  // Distances of the lower-left and upper-right corners from their own anchors: anchoredPosition -
  // pivot * sizeDelta, and anchoredPosition + (1 - pivot) * sizeDelta.
  glm::vec2 offsetMin, offsetMax;
};

// Size is sizeDelta plus the part of the parent that the anchors span; the pivot lands at the
// point between the anchors that the pivot fraction picks, moved by anchoredPosition. For "stretch
// with margins" that gives 200 - 20 = 180 by 100 - 10 = 90, the pivot at (5, 0), offsetMin 5 + 10
// = 15 and 0 + 5 = 5, offsetMax 5 - 10 = -5 and 0 - 5 = -5.
TEST_F(RectTransformTest, PlacementFollowsAnchorsPivotAndOffsets) {
  const PlacementCase cases[] = {
      {"centre point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 5},
       {40, 20},
       {40, 20},
       {10, 5},
       {-10, -5},
       {30, 15}},
      {"bottom-left corner, pivot corner",
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 20},
       {30, 40},
       {30, 40},
       {-90, -30},
       {10, 20},
       {40, 60}},
      {"top-right corner, pivot top-right",
       {1, 1},
       {1, 1},
       {1, 1},
       {-5, -5},
       {30, 40},
       {30, 40},
       {95, 45},
       {-35, -45},
       {-5, -5}},
      {"full stretch",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       {200, 100},
       {0, 0},
       {0, 0},
       {0, 0}},
      {"stretch with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {5, 0},
       {-20, -10},
       {180, 90},
       {5, 0},
       {15, 5},
       {-5, -5}},
      {"stretch across, fixed height at the top",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, -10},
       {0, 30},
       {200, 30},
       {0, 40},
       {0, -40},
       {0, -10}},
      {"left half, pivot left",
       {0, 0},
       {0.5f, 1},
       {0, 0.5f},
       {0, 0},
       {0, 0},
       {100, 100},
       {-100, 0},
       {0, 0},
       {0, 0}},
  };
  for (const PlacementCase& c : cases) {
    // The cases share one test body, so the trace tells which row a failure belongs to.
    SCOPED_TRACE(c.name);
    RectTransform* child = RectTransform::Create(c.name, parent);
    child->SetLayout(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
    EXPECT_TRUE(Near(child->rect().size(), c.size));
    // A rect is measured from its own pivot, so its minimum is minus the pivot's share of the
    // size: (-90, -45) for a 180 × 90 rect with a centred pivot.
    EXPECT_TRUE(Near(child->rect().min(), -c.pivot * c.size));
    EXPECT_TRUE(Near(glm::vec2(child->localPosition()), c.localPosition));
    EXPECT_TRUE(Near(child->offsetMin(), c.offsetMin));
    EXPECT_TRUE(Near(child->offsetMax(), c.offsetMax));
    EXPECT_TRUE(Near(child->anchoredPosition(), c.anchoredPosition));
  }
}

// With full-stretch anchors the offsets are margins: width 200 - 10 - 30 = 160, height 100 - 20 -
// 5 = 75. The off-centre pivot shows that the edges do not depend on where the pivot lies, and
// that setting the second offset leaves the first one alone.
TEST_F(RectTransformTest, OffsetsSetEdgesDirectly) {
  RectTransform* child = RectTransform::Create("child", parent);
  child->SetAnchors({0, 0}, {1, 1});
  child->SetPivot({0.25f, 0.75f});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -5});
  EXPECT_TRUE(Near(child->offsetMin(), {10, 20}));
  EXPECT_TRUE(Near(child->offsetMax(), {-30, -5}));
  EXPECT_TRUE(Near(child->rect().size(), {160, 75}));
  // Left edge at parent's -100 + 10, bottom at -50 + 20.
  auto corners = child->GetWorldCorners();
  // Subtracting the parent's lower-left corner removes the canvas position, leaving plain
  // distances: the upper-right corner is at 200 - 30 = 170 and 100 - 5 = 95.
  glm::vec2 parentMin(parent->GetWorldCorners()[0]);
  EXPECT_TRUE(Near(glm::vec2(corners[0]) - parentMin, {10, 20}));
  EXPECT_TRUE(Near(glm::vec2(corners[2]) - parentMin, {170, 95}));
}

// Corners run bottom-left, top-left, top-right, bottom-right. From the screen's middle (540, 960),
// half of 200 × 100 each way gives x 440 to 640 and y 910 to 1010.
TEST_F(RectTransformTest, WorldCornersAreScreenPixelsOnTheCanvas) {
  // The canvas fills the 1080 × 1920 screen; the parent sits in its middle.
  auto corners = parent->GetWorldCorners();
  EXPECT_TRUE(Near(glm::vec2(corners[0]), {440, 910}));
  EXPECT_TRUE(Near(glm::vec2(corners[1]), {440, 1010}));
  EXPECT_TRUE(Near(glm::vec2(corners[2]), {640, 1010}));
  EXPECT_TRUE(Near(glm::vec2(corners[3]), {640, 910}));
}

// Anchored values are what stays fixed; the local position is derived again from the new parent
// size. At 400 × 300 the parent's upper-right corner is (200, 150), and 10 inwards from it is
// (190, 140).
TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlacementWhenTheParentResizes) {
  RectTransform* corner = RectTransform::Create("corner", parent);
  corner->SetLayout({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20});
  RectTransform* fill = RectTransform::Create("fill", parent);
  fill->Stretch();
  parent->SetSizeDelta({400, 300});
  EXPECT_TRUE(Near(corner->anchoredPosition(), {-10, -10}));
  EXPECT_TRUE(Near(glm::vec2(corner->localPosition()), {190, 140}));
  EXPECT_TRUE(Near(fill->rect().size(), {400, 300}));
  // A grandchild of a stretched child follows too.
  RectTransform* inner = RectTransform::Create("inner", fill);
  // Pinned to the lower-left corner of `fill`, which follows the parent down to 100 × 100, so the
  // expected corner is (-50, -50).
  inner->SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
  parent->SetSizeDelta({100, 100});
  EXPECT_TRUE(Near(glm::vec2(inner->localPosition()), {-50, -50}));
}

// A position written through the transform has to be turned back into an anchored position, or the
// next layout would undo the move. Here (20, 20) plus (5, -3) becomes (25, 17).
TEST_F(RectTransformTest, MovingThroughTheTransformUpdatesTheAnchoredPosition) {
  RectTransform* child = RectTransform::Create("child", parent);
  child->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 20}, {10, 10});
  glm::vec3 world = child->position();
  child->SetPosition(world + glm::vec3(5, -3, 0));  // what a world-space tween does
  EXPECT_TRUE(Near(child->anchoredPosition(), {25, 17}));
  // The absorbed position survives a later change to the parent.
  parent->SetSizeDelta({300, 100});
  EXPECT_TRUE(Near(child->anchoredPosition(), {25, 17}));
  // The widened parent's lower-left corner is (-150, -50), and adding (25, 17) gives (-125, -33).
  EXPECT_TRUE(Near(glm::vec2(child->localPosition()), {-125, -33}));
}

// The second argument of SetParent chooses what survives: true keeps the world position and
// recomputes the anchored one, false keeps the anchored values and lets the world position change.
TEST_F(RectTransformTest, ReparentingKeepsWorldPoseOrAnchoredValuesAsAsked) {
  RectTransform* other = Element("other", canvasRect, {50, 50}, {300, 300});
  RectTransform* child = RectTransform::Create("child", parent);
  child->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 20}, {10, 10});
  glm::vec3 world = child->position();

  child->SetParent(other, true);
  EXPECT_TRUE(Near(glm::vec2(child->position()), glm::vec2(world)));
  // Anchored to other's bottom-left (-25, -25): the same screen spot is far away from it.
  EXPECT_TRUE(Near(child->anchoredPosition(),
                   glm::vec2(world) - glm::vec2(other->position()) + glm::vec2(25, 25)));

  child->SetAnchoredPosition({20, 20});
  child->SetParent(parent, false);
  EXPECT_TRUE(Near(child->anchoredPosition(), {20, 20}));
  // Back under the first parent, its lower-left corner (-100, -50) plus (20, 20).
  EXPECT_TRUE(Near(glm::vec2(child->localPosition()), {-80, -30}));
}

// An inset places one edge at a distance from the parent's edge and fixes the size on that axis
// only, so the Left and Top calls combine without disturbing each other.
TEST_F(RectTransformTest, EdgeInsetsAndSizesWithCurrentAnchors) {
  RectTransform* child = RectTransform::Create("child", parent);
  child->SetPivot({0.5f, 0.5f});
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 30);
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 20);
  auto corners = child->GetLocalCorners();
  glm::vec2 inParent = glm::vec2(child->localPosition());
  // Local corners are relative to the pivot, so adding the local position gives parent space: left
  // edge -100 + 10 = -90, top edge 50 - 5 = 45.
  EXPECT_TRUE(Near(inParent + glm::vec2(corners[1]), {-90, 45}));  // top-left corner
  EXPECT_TRUE(Near(child->rect().size(), {30, 20}));

  RectTransform* band = RectTransform::Create("band", parent);
  band->SetAnchors({0, 0}, {1, 0});
  // Sets a final width while keeping the stretched anchors, so the size delta makes up the
  // difference from the 200 they span: 150 - 200 = -50.
  band->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
  EXPECT_FLOAT_EQ(band->rect().width, 150.0f);
  EXPECT_FLOAT_EQ(band->sizeDelta().x, -50.0f);
}

// The anchored position says where the pivot is, so it stays at (0, 0) while the rectangle shifts
// around it: its minimum goes from (-20, -10) to (0, 0).
TEST_F(RectTransformTest, ChangingThePivotMovesTheRectangleNotThePosition) {
  RectTransform* child = RectTransform::Create("child", parent);
  child->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20});
  child->SetPivot({0, 0});
  EXPECT_TRUE(Near(child->anchoredPosition(), {0, 0}));
  EXPECT_TRUE(Near(child->rect().min(), {0, 0}));
  EXPECT_TRUE(Near(child->rect().max(), {40, 20}));
}

// The copy keeps its anchored values and works out its place from the new parent: the lower-right
// corner of 400 × 40 is (200, -20), and (-4, 6) from there is (196, -14).
TEST_F(RectTransformTest, CopiesKeepTheirPlacementUnderANewParent) {
  RectTransform* templateRect = RectTransform::Create("template", parent);
  templateRect->SetLayout({1, 0}, {1, 0}, {1, 0}, {-4, 6}, {30, 12});
  RectTransform* other = Element("other", canvasRect, {400, 40});
  GameObject* copy = engine::Instantiate(*templateRect->gameObject(), other);
  RectTransform* copied = RectTransform::Of(copy);
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(Near(copied->anchoredPosition(), {-4, 6}));
  EXPECT_TRUE(Near(glm::vec2(copied->localPosition()), {196, -14}));
  EXPECT_TRUE(Near(copied->rect().size(), {30, 12}));
}

// The anchored position equals the local one here because a new RectTransform's anchors meet at
// the parent's centre, which is also the parent's pivot.
TEST_F(RectTransformTest, AddingARectTransformKeepsThePosition) {
  GameObject* object = GameObject::Create("plain", parent);
  object->transform()->SetLocalPosition({12, 8, 0});
  RectTransform* rect = object->AddComponent<RectTransform>();
  EXPECT_TRUE(Near(glm::vec2(rect->localPosition()), {12, 8}));
  EXPECT_TRUE(Near(rect->anchoredPosition(), {12, 8}));
}

}  // namespace

namespace {

// A child destroyed while another takes its place keeps the count the same: the cached
// child list must see the new child without reading the freed one (AddressSanitizer builds
// catch the read).
TEST_F(RectTransformTest, TheChildListFollowsAChildReplacedInOneFrame) {
  RectTransform* first = Element("first", parent, {10, 10});
  engine::Destroy(first->gameObject());
  StepFrames(1);  // the frame's layout lists `first` a last time; it is gone at the frame's end
  RectTransform* second = Element("second", parent, {10, 10});
  // Fatal on a mismatch, since the lines below index the first entry.
  ASSERT_EQ(parent->children().size(), 1u);
  EXPECT_EQ(parent->children()[0].object, second->gameObject());
  EXPECT_EQ(parent->children()[0].rect, second);
}

}  // namespace

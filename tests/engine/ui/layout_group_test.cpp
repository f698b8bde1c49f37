/*
 * Checks where layout groups put their children and how large they make them. A test builds a
 * container with a group, fills it with children whose wishes are set through LayoutElement, and
 * steps a frame so that the layout pass runs. Resulting rectangles are mostly read from the
 * container's top-left corner, which lets the expected numbers be added up from padding, sizes and
 * spacing. Later tests cover when a rebuild happens, and how groups work with size fitters, hidden
 * children and other groups.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

namespace {

using engine::ui::ContentSizeFitter;
using engine::ui::GridLayoutGroup;
using engine::ui::HorizontalLayoutGroup;
using engine::ui::LayoutElement;
using engine::ui::LayoutRebuilder;
using engine::ui::Rect;
using engine::ui::RectOffset;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using engine::ui::VerticalLayoutGroup;

// A child's rectangle in its parent's top-left frame: x right, y down from the top edge.
Rect FromTopLeft(const RectTransform* child) {
  // Local y grows upwards, so the top is measured down from the parent's upper edge. In a centred
  // 300 by 200 parent, a centred 100 by 30 child at (-90, 80) has left -90 - 50 + 150 = 10 and top
  // 100 - (80 + 15) = 5. Using each rectangle's own edges keeps this right for other pivots.
  const Rect& parent = RectTransform::Of(child->parent())->rect();
  glm::vec2 position(child->localPosition());
  const Rect& own = child->rect();
  float left = position.x + own.xMin() - parent.xMin();
  float top = parent.yMax() - (position.y + own.yMax());
  return {left, top, own.width, own.height};
}

// The tolerance leaves room for float rounding in divided space, such as a height of 12.4.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// What one child asks of its group. A value of -1 means no wish for that property, and short
// initialisers in the tests rely on these defaults.
struct ChildLayout {
  glm::vec2 min{-1.0f};
  glm::vec2 preferred{-1.0f};
  glm::vec2 flexible{-1.0f};
  glm::vec2 ownSize{100.0f};  // its sizeDelta, used when the group does not control size
};

class LayoutGroupTest : public ui_testing::UiFixture {
 protected:
  RectTransform* Container(glm::vec2 size) { return Element("container", canvasRect, size); }

  // Adds the children in list order, which is also their order in the flow, and returns them in
  // that order so that index i matches the expected rectangle i.
  std::vector<RectTransform*> Children(RectTransform* parent,
                                       const std::vector<ChildLayout>& layouts) {
    std::vector<RectTransform*> children;
    for (const ChildLayout& layout : layouts) {
      RectTransform* child = Element("child", parent, layout.ownSize);
      auto* element = Add<LayoutElement>(child);
      element->SetMinWidth(layout.min.x);
      element->SetMinHeight(layout.min.y);
      element->SetPreferredWidth(layout.preferred.x);
      element->SetPreferredHeight(layout.preferred.y);
      element->SetFlexibleWidth(layout.flexible.x);
      element->SetFlexibleHeight(layout.flexible.y);
      children.push_back(child);
    }
    return children;
  }
};

// One vertical group setting with its expected result. In both flag pairs the first entry is for
// width and the second for height.
struct VerticalCase {
  const char* name;
  glm::vec2 containerSize;
  TextAnchor alignment;
  bool control[2];
  bool expand[2];
  std::vector<ChildLayout> children;
  std::vector<Rect> expected;  // from the container's top-left
};

// The padding leaves 270 by 180 of the 300 by 200 container. Preferred heights with the gap take
// 30 + 4 + 50 = 84, so 96 is spare. Centring starts at 5 + 48 = 53, aligning low starts at 5 + 96
// = 101, and forced expansion gives each child 48 more, for 78 and 98.
TEST_F(LayoutGroupTest, VerticalGroupPlacesChildrenByPaddingSpacingAlignmentAndExpansion) {
  const std::vector<ChildLayout> two = {{{0, 10}, {100, 30}, {-1, -1}, {40, 25}},
                                        {{0, 20}, {200, 50}, {-1, -1}, {60, 35}}};
  std::vector<ChildLayout> weighted = two;
  // Weights 1 and 3 split the spare 96 into 24 and 72, so the heights become 30 + 24 = 54 and 50 +
  // 72 = 122.
  weighted[0].flexible = {-1, 1};
  weighted[1].flexible = {-1, 3};
  // In the squeezed case 40 is left inside the padding, between a minimum total of 34 and a
  // preferred total of 84. That is (40 - 34) / 50 = 0.12 of the way, so the heights are 10 + 0.12
  // * 20 = 12.4 and 20 + 0.12 * 30 = 23.6.
  const VerticalCase cases[] = {
      {"preferred sizes from the top left",
       {300, 200},
       TextAnchor::UpperLeft,
       {true, true},
       {false, false},
       two,
       {{10, 5, 100, 30}, {10, 39, 200, 50}}},
      {"centred in both directions",
       {300, 200},
       TextAnchor::MiddleCenter,
       {true, true},
       {false, false},
       two,
       {{95, 53, 100, 30}, {45, 87, 200, 50}}},
      {"lower right",
       {300, 200},
       TextAnchor::LowerRight,
       {true, true},
       {false, false},
       two,
       {{180, 101, 100, 30}, {80, 135, 200, 50}}},
      {"forced expansion shares the height and fills the width",
       {300, 200},
       TextAnchor::UpperLeft,
       {true, true},
       {true, true},
       two,
       {{10, 5, 270, 78}, {10, 87, 270, 98}}},
      {"flexible weights share the surplus",
       {300, 200},
       TextAnchor::UpperLeft,
       {true, true},
       {false, false},
       weighted,
       {{10, 5, 100, 54}, {10, 63, 200, 122}}},
      {"too little room squeezes from preferred towards minimum",
       {300, 60},
       TextAnchor::UpperLeft,
       {true, true},
       {false, false},
       two,
       {{10, 5, 100, 12.4f}, {10, 21.4f, 200, 23.6f}}},
      {"uncontrolled children keep their size inside expanded cells",
       {300, 200},
       TextAnchor::MiddleCenter,
       {false, false},
       {true, true},
       two,
       // Cells of 25 + 58 and 35 + 58 share the 116 spare; across, the cells span 270.
       {{125, 5 + (83 - 25) * 0.5f, 40, 25}, {115, 92 + (93 - 35) * 0.5f, 60, 35}}},
  };
  for (const VerticalCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* container = Container(c.containerSize);
    auto* group = Add<VerticalLayoutGroup>(container);
    // The order is left, right, top, bottom.
    group->SetPadding(RectOffset{10, 20, 5, 15});
    group->SetSpacing(4);
    group->SetChildAlignment(c.alignment);
    group->SetChildControlWidth(c.control[0]);
    group->SetChildControlHeight(c.control[1]);
    group->SetChildForceExpandWidth(c.expand[0]);
    group->SetChildForceExpandHeight(c.expand[1]);
    std::vector<RectTransform*> children = Children(container, c.children);
    StepFrames(1);
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(i);
      ExpectRect(FromTopLeft(children[i]), c.expected[i]);
    }
    // The container goes away and a frame passes before the next case, so the cases do not pile up
    // on the canvas.
    engine::Destroy(container->gameObject());
    StepFrames(1);
  }
}

TEST_F(LayoutGroupTest, HorizontalGroupRunsLeftToRightOrReversed) {
  // Both directions use the same children, so the only difference is which one comes first from
  // the left.
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse);
    RectTransform* container = Container({300, 100});
    auto* group = Add<HorizontalLayoutGroup>(container);
    group->SetSpacing(10);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleLeft);
    group->SetReverseArrangement(reverse);
    // The group controls child size by default, so these preferred sizes replace the 100 by 100
    // the children are made with.
    auto children = Children(container, {{{-1, -1}, {50, 20}}, {{-1, -1}, {70, 40}}});
    StepFrames(1);
    Rect first = FromTopLeft(children[0]);
    Rect second = FromTopLeft(children[1]);
    // The leftmost child starts at 0 and the other follows after its width and the gap: 50 + 10 =
    // 60, or 70 + 10 = 80 when reversed. Heights of 20 and 40 are centred in 100, at 40 and 30.
    ExpectRect(reverse ? second : first,
               {0, reverse ? 30.0f : 40.0f, reverse ? 70.0f : 50.0f, reverse ? 40.0f : 20.0f});
    ExpectRect(reverse ? first : second, {reverse ? 80.0f : 60.0f, reverse ? 40.0f : 30.0f,
                                          reverse ? 50.0f : 70.0f, reverse ? 20.0f : 40.0f});
    engine::Destroy(container->gameObject());
    StepFrames(1);
  }
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
  RectTransform* container = Container({200, 300});
  auto* grid = Add<GridLayoutGroup>(container);
  grid->SetPadding(RectOffset{10, 10, 10, 10});
  grid->SetCellSize({50, 40});
  grid->SetSpacing({10, 5});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) {
    // The 1 by 1 size is a placeholder that the grid replaces with its cell size.
    cells.push_back(Element("cell", container, {1, 1}));
  }
  StepFrames(1);
  ExpectRect(FromTopLeft(cells[0]), {10, 10, 50, 40});
  ExpectRect(FromTopLeft(cells[1]), {70, 10, 50, 40});
  // With two columns the fifth cell opens the third row, at y 10 + 2 * (40 + 5) = 100.
  ExpectRect(FromTopLeft(cells[4]), {10, 100, 50, 40});
  // Across, 10 + 50 + 10 + 50 + 10 = 130. Down, three rows give 10 + 3 * 40 + 2 * 5 + 10 = 150.
  EXPECT_FLOAT_EQ(grid->preferredWidth(), 130.0f);
  EXPECT_FLOAT_EQ(grid->preferredHeight(), 150.0f);

  // Starting from the right makes each row fill leftwards, so the first cell is now to the right
  // of the second.
  grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  grid->SetChildAlignment(TextAnchor::UpperRight);
  StepFrames(1);
  // 200 wide, 110 of cells, aligned right inside the padding: the grid starts at x 80.
  ExpectRect(FromTopLeft(cells[0]), {140, 10, 50, 40});
  ExpectRect(FromTopLeft(cells[1]), {80, 10, 50, 40});
}

TEST_F(LayoutGroupTest, FlexibleGridWrapsToTheWidth) {
  // No constraint is set, so the width decides the column count. Three cells and two gaps take
  // exactly 3 * 50 + 2 * 10 = 170, an edge case where rounding could lose a column.
  RectTransform* container = Container({170, 300});
  auto* grid = Add<GridLayoutGroup>(container);
  grid->SetCellSize({50, 50});
  grid->SetSpacing({10, 10});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) {
    cells.push_back(Element("cell", container, {1, 1}));
  }
  StepFrames(1);
  // Two 50s and a gap fit in 170 (a third needs 170 + 0.001): three per row.
  ExpectRect(FromTopLeft(cells[2]), {120, 0, 50, 50});
  ExpectRect(FromTopLeft(cells[3]), {0, 60, 50, 50});
  // Seven cells make rows of 3, 3 and 1, so the last stands alone at y 2 * 60 = 120.
  ExpectRect(FromTopLeft(cells[6]), {0, 120, 50, 50});
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAroundThePivot) {
  RectTransform* container = Container({300, 10});
  // A pivot on the top edge makes a change of height move only the bottom edge, so the top noted
  // below must not shift.
  container->SetPivot({0.5f, 1.0f});
  float top = container->GetWorldCorners()[1].y;
  auto* group = Add<VerticalLayoutGroup>(container);
  group->SetPadding(RectOffset{0, 0, 8, 2});
  group->SetSpacing(5);
  auto* fitter = Add<ContentSizeFitter>(container);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Children(container, {{{-1, 30}, {-1, 40}}, {{-1, 10}, {-1, 60}}, {{-1, 10}, {-1, 20}}});
  StepFrames(1);
  // The padding, three preferred heights and two gaps add up to 140. The width has no fit mode set
  // and stays at 300.
  EXPECT_FLOAT_EQ(container->rect().height, 8 + 40 + 5 + 60 + 5 + 20 + 2);
  EXPECT_FLOAT_EQ(container->GetWorldCorners()[1].y, top);
  EXPECT_FLOAT_EQ(container->rect().width, 300.0f);

  fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
  StepFrames(1);
  // The same sum with the minimum heights gives 70, so the fitter shrinks the container as well as
  // growing it.
  EXPECT_FLOAT_EQ(container->rect().height, 8 + 30 + 5 + 10 + 5 + 10 + 2);
}

TEST_F(LayoutGroupTest, ChangesAreLaidOutOncePerFrameAndIdleFramesCostNothing) {
  RectTransform* container = Container({300, 300});
  Add<VerticalLayoutGroup>(container)->SetChildForceExpandHeight(false);
  auto children = Children(container, {{{-1, -1}, {-1, 10}}, {{-1, -1}, {-1, 10}}});
  // Lets the first layout settle, so that the count read below includes the work of building the
  // scene.
  StepFrames(1);
  LayoutRebuilder& rebuilder = loop.Service<LayoutRebuilder>();
  uint64_t before = rebuilder.rebuildCount();
  StepFrames(3);
  // Frames in which nothing changed must not rebuild anything.
  EXPECT_EQ(rebuilder.rebuildCount(), before);

  children[0]->GetComponent<LayoutElement>()->SetPreferredHeight(50);
  children[1]->GetComponent<LayoutElement>()->SetPreferredHeight(70);
  Element("late", container, {10, 10});
  // Two changed children and one new child share a container, so their requests merge into one
  // pending rebuild.
  EXPECT_EQ(rebuilder.pendingCount(), 1u);
  // Nothing moves until the layout pass of the frame.
  EXPECT_FLOAT_EQ(children[0]->rect().height, 10.0f);
  StepFrames(1);
  EXPECT_EQ(rebuilder.rebuildCount(), before + 1);
  // The first child's new height of 50 pushes the second down to 50.
  EXPECT_FLOAT_EQ(FromTopLeft(children[1]).y, 50.0f);
}

TEST_F(LayoutGroupTest, ImmediateRebuildLaysOutWithinTheSameFrame) {
  RectTransform* container = Container({300, 300});
  Add<VerticalLayoutGroup>(container)->SetChildForceExpandHeight(false);
  auto children = Children(container, {{{-1, -1}, {-1, 25}}, {{-1, -1}, {-1, 35}}});
  // No frame is stepped in this test. The call has to do the whole layout itself, which puts the
  // second child below the first one's 25.
  LayoutRebuilder::ForceRebuildLayoutImmediate(container);
  EXPECT_FLOAT_EQ(FromTopLeft(children[1]).y, 25.0f);
}

TEST_F(LayoutGroupTest, HiddenAndIgnoredChildrenLeaveTheFlow) {
  RectTransform* container = Container({300, 300});
  Add<VerticalLayoutGroup>(container)->SetChildForceExpandHeight(false);
  auto children =
      Children(container, {{{-1, -1}, {-1, 20}}, {{-1, -1}, {-1, 30}}, {{-1, -1}, {-1, 40}}});
  StepFrames(1);
  // There is no spacing, so the third child starts after 20 + 30 = 50.
  EXPECT_FLOAT_EQ(FromTopLeft(children[2]).y, 50.0f);

  children[1]->gameObject()->SetActive(false);
  StepFrames(1);
  // An inactive child gives up its place, and the third moves up to just below the first one's 20.
  EXPECT_FLOAT_EQ(FromTopLeft(children[2]).y, 20.0f);

  children[1]->gameObject()->SetActive(true);
  // An ignored child stays active but takes no room, so the second child moves to 0 and the third
  // to 30.
  children[0]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  children[0]->SetAnchoredPosition({7, 7});
  StepFrames(1);
  EXPECT_FLOAT_EQ(FromTopLeft(children[1]).y, 0.0f);
  EXPECT_FLOAT_EQ(FromTopLeft(children[2]).y, 30.0f);
  // The group must leave an ignored child where its owner put it.
  EXPECT_TRUE(ui_testing::Near(children[0]->anchoredPosition(), {7, 7}));
}

TEST_F(LayoutGroupTest, NestedLayoutRootFollowsItsResizedCell) {
  // A row whose cells hold panels that stretch over them and stack their own children.
  RectTransform* row = Container({400, 100});
  auto* rowGroup = Add<HorizontalLayoutGroup>(row);
  auto cells = Children(row, {{{-1, -1}, {100, -1}}, {{-1, -1}, {100, -1}}});
  RectTransform* panel = RectTransform::Create("panel", cells[1]);
  // The panel follows its cell by anchors and not as a child of the row's group, so its own group
  // has to notice the resize and lay out again.
  panel->Stretch();
  Add<VerticalLayoutGroup>(panel);
  auto items = Children(panel, {{{-1, -1}, {-1, 10}}, {{-1, -1}, {-1, 10}}});
  StepFrames(1);
  // Both cells want 100 and share the spare 200 equally through the default expansion, so each is
  // 200 wide, and so are the items in the panel.
  EXPECT_FLOAT_EQ(items[0]->rect().width, 200.0f);

  // A right padding of 100 leaves 300 for two cells, or 150 each. One frame must carry this from
  // the row through the cell and the panel to the items.
  rowGroup->SetPadding(RectOffset{0, 100, 0, 0});
  StepFrames(1);
  EXPECT_FLOAT_EQ(cells[1]->rect().width, 150.0f);
  EXPECT_FLOAT_EQ(items[0]->rect().width, 150.0f);
  // Two items that want 10 each share the panel's height of 100 equally.
  EXPECT_FLOAT_EQ(items[1]->rect().height, 50.0f);
}

TEST_F(LayoutGroupTest, GroupsReportTheirContentToOuterGroups) {
  RectTransform* outer = Container({500, 500});
  auto* outerGroup = Add<VerticalLayoutGroup>(outer);
  outerGroup->SetChildForceExpandHeight(false);
  outerGroup->SetChildForceExpandWidth(false);
  // The 10 by 10 size is only a start: the outer group replaces it with what the inner group
  // reports as preferred.
  RectTransform* inner = Element("inner", outer, {10, 10});
  auto* innerGroup = Add<HorizontalLayoutGroup>(inner);
  innerGroup->SetPadding(RectOffset{3, 3, 2, 2});
  innerGroup->SetSpacing(4);
  innerGroup->SetChildForceExpandWidth(false);  // else it asks for all the room there is
  innerGroup->SetChildForceExpandHeight(false);
  Children(inner, {{{-1, -1}, {20, 30}}, {{-1, -1}, {40, 10}}});
  StepFrames(1);
  EXPECT_FLOAT_EQ(inner->rect().width, 3 + 20 + 4 + 40 + 3);
  // Along a row widths add up, but the height is that of the tallest child, 30, plus the top and
  // bottom padding.
  EXPECT_FLOAT_EQ(inner->rect().height, 2 + 30 + 2);
}

}  // namespace

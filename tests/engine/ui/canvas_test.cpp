/*
 * Checks how canvases fit the screen, in what order they draw, and how nested groups combine. The
 * scaler's formula is tested alone through ScaleFor, then on a live canvas, where a change of
 * resolution or match is followed by a frame before rectangles and world corners are read. The
 * remaining tests build small trees under the fixture's canvas and query draw order or group state
 * directly, with no frame in between.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "ui_fixture.h"

namespace {

using engine::GameObject;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using engine::ui::CanvasScaler;
using engine::ui::RectTransform;
using engine::ui::Screen;
using ui_testing::Near;

struct ScaleCase {
  glm::ivec2 screen;
  // 0 fits the width, 1 the height, and values between blend the two.
  float match;
  float scale;
};

TEST(CanvasScalerTest, ScaleBlendsWidthAndHeightFitsInPowersOfTwo) {
  CanvasScaler scaler;  // 1080 × 1920 reference
  const ScaleCase cases[] = {{{1080, 1920}, 0.0f, 1.0f},   {{540, 960}, 0.0f, 0.5f},
                             {{540, 960}, 1.0f, 0.5f},     {{1080, 2400}, 0.0f, 1.0f},
                             {{1080, 2400}, 1.0f, 1.25f},  {{2160, 1920}, 0.5f, 1.41421f},
                             {{720, 1280}, 0.3f, 0.66667f}};
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFor(glm::vec2(c.screen)), c.scale, 1e-4f);
  }
  // In this mode the screen size plays no part and the fixed factor is returned.
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 2.0f;
  EXPECT_FLOAT_EQ(scaler.ScaleFor({100, 100}), 2.0f);
}

class CanvasTest : public ui_testing::UiFixture {};

TEST_F(CanvasTest, ARootCanvasCoversTheScreenInDesignUnits) {
  Screen::SetResolution(540, 1200);
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  StepFrames(1);
  // Width-matched: 540 pixels are the 1080 design units; the height shows more.
  EXPECT_NEAR(canvasRect->rect().width, 1080.0f, 1e-3f);
  // The scale is 540 / 1080 = 0.5, so 1200 pixels of height are 1200 / 0.5 = 2400 units.
  EXPECT_NEAR(canvasRect->rect().height, 2400.0f, 1e-3f);
  // World corners are in screen pixels, unlike rect(): index 0 is the origin corner and index 2
  // the one opposite.
  auto corners = canvasRect->GetWorldCorners();
  EXPECT_TRUE(Near(glm::vec2(corners[0]), {0, 0}));
  EXPECT_TRUE(Near(glm::vec2(corners[2]), {540, 1200}));

  // A child anchored to the top-right corner stays there when the screen changes.
  RectTransform* badge = RectTransform::Create("badge", canvasRect);
  // Anchors and pivot all sit at (1, 1) with no offset, so the badge's own top-right corner lands
  // on its parent's.
  badge->SetLayout({1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
  // Now matched to the height: 1920 / 1920 gives a scale of 1.
  scaler->matchWidthOrHeight = 1.0f;
  Screen::SetResolution(1080, 1920);
  StepFrames(1);
  EXPECT_TRUE(Near(glm::vec2(badge->GetWorldCorners()[2]), {1080, 1920}));
  EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5f);
}

TEST_F(CanvasTest, CanvasesDrawBySortingOrderAndNestedOnesWithTheirParent) {
  auto* ui = &engine::ui::UiSystem::Current();
  RectTransform* topRect = RectTransform::Create("top");
  Canvas* top = topRect->gameObject()->AddComponent<Canvas>();
  top->SetSortingOrder(10);
  RectTransform* lowRect = RectTransform::Create("low");
  Canvas* low = lowRect->gameObject()->AddComponent<Canvas>();
  low->SetSortingOrder(-5);
  RectTransform* nestedRect = RectTransform::Create("nested", canvasRect);
  Canvas* nested = nestedRect->gameObject()->AddComponent<Canvas>();
  // Ascending by sorting order, so later entries draw on top. The nested canvas is absent because
  // it draws as part of its root.
  EXPECT_EQ(ui->drawOrder(), (std::vector<Canvas*>{low, canvas, top}));
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), canvas);

  // Overriding makes the nested canvas an entry of its own, and 20 puts it after `top` at 10.
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(20);
  EXPECT_EQ(ui->drawOrder(), (std::vector<Canvas*>{low, canvas, top, nested}));
  // An inactive canvas leaves the list at once, without a frame being stepped.
  topRect->gameObject()->SetActive(false);
  EXPECT_EQ(ui->drawOrder(), (std::vector<Canvas*>{low, canvas, nested}));
}

struct GroupCase {
  const char* name;
  // Outer, middle and inner groups: alpha, interactable, blocks, ignore parents.
  float alpha[3];
  bool interactable[3];
  bool blocks[3];
  // True cuts the group off from the groups above it; groups below still combine with it.
  bool ignoreParents[3];
  float combinedAlpha;
  bool allowsInteraction;
  bool allowsRaycasts;
};

// Alphas multiply and the two flags are ANDed from the leaf upwards, stopping after a group that
// ignores its parents. In the last case the middle group stops the walk, so the outer 0.1 and its
// two refusals drop out and 0.5 * 0.5 = 0.25 remains.
TEST_F(CanvasTest, CanvasGroupsCombineDownTheTree) {
  const GroupCase cases[] = {
      {"all defaults",
       {1, 1, 1},
       {true, true, true},
       {true, true, true},
       {false, false, false},
       1.0f,
       true,
       true},
      {"alphas multiply",
       {0.5f, 0.5f, 0.8f},
       {true, true, true},
       {true, true, true},
       {false, false, false},
       0.2f,
       true,
       true},
      {"any no wins",
       {1, 1, 1},
       {true, false, true},
       {false, true, true},
       {false, false, false},
       1.0f,
       false,
       false},
      {"the inner group ignores its parents",
       {0.5f, 0.5f, 0.8f},
       {false, false, true},
       {false, false, true},
       {false, false, true},
       0.8f,
       true,
       true},
      {"the middle group ignores the outer one",
       {0.1f, 0.5f, 0.5f},
       {false, true, true},
       {false, true, true},
       {false, true, false},
       0.25f,
       true,
       true},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* parent = canvasRect;
    std::vector<RectTransform*> levels;
    for (int i = 0; i < 3; ++i) {
      // Each element becomes the parent of the next, so index 0 is the outermost group.
      parent = Element("level", parent, {10, 10});
      auto* group = Add<CanvasGroup>(parent);
      group->SetAlpha(c.alpha[i]);
      group->SetInteractable(c.interactable[i]);
      group->SetBlocksRaycasts(c.blocks[i]);
      group->SetIgnoreParentGroups(c.ignoreParents[i]);
      levels.push_back(parent);
    }
    // The leaf has no group of its own, so its results come entirely from its ancestors.
    GameObject* leaf = Element("leaf", parent, {10, 10})->gameObject();
    EXPECT_NEAR(CanvasGroup::CombinedAlpha(leaf), c.combinedAlpha, 1e-5f);
    EXPECT_EQ(CanvasGroup::AllowsInteraction(leaf), c.allowsInteraction);
    EXPECT_EQ(CanvasGroup::AllowsRaycasts(leaf), c.allowsRaycasts);
    // A disabled group says nothing.
    for (RectTransform* level : levels) {
      level->GetComponent<CanvasGroup>()->SetEnabled(false);
    }
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(leaf), 1.0f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    // Destroying the outermost level takes the whole chain with it, and the frame lets that happen
    // before the next case builds its own.
    engine::Destroy(levels.front()->gameObject());
    StepFrames(1);
  }
}

}  // namespace

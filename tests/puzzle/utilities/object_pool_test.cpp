/*
 * Checks the object pool, which hands out copies of a template and takes them back, and the
 * component that scales an element down to its parent. Copies rest inactive under the container,
 * become active when handed out, and may be moved under another parent for that time. The fixture
 * supplies the template and the container, both under one canvas.
 */
#include "puzzle/utilities/object_pool.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"
#include "puzzle/utilities/scale_to_fit.h"

namespace {

class LexigridObjectPoolTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because both elements hang under its canvasRect.
    UiFixture::SetUp();
    tile = Element("tile", canvasRect, {80.0f, 40.0f}, {5.0f, 7.0f});
    container = Element("pool", canvasRect, {10.0f, 10.0f});
  }
  ui_testing::RectTransform* tile = nullptr;
  ui_testing::RectTransform* container = nullptr;
};

TEST_F(LexigridObjectPoolTest, CopiesRestInactiveAndTheFirstRestingOneIsHandedOut) {
  Lexigrid::ObjectPool pool(tile->gameObject(), 3, container);
  ASSERT_EQ(pool.instantiatedObjects.size(), 3u);
  for (const auto& copy : pool.instantiatedObjects) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), container);
  }
  engine::GameObject* first = pool.GetObject();
  engine::GameObject* second = pool.GetObject();
  EXPECT_EQ(first, pool.instantiatedObjects[0].get());
  EXPECT_EQ(second, pool.instantiatedObjects[1].get());
  EXPECT_TRUE(first->activeSelf());
  pool.ReturnObjectToPool(first);
  // The third copy has rested all along, yet the first is chosen: the order in instantiatedObjects
  // decides, not the time of return.
  EXPECT_EQ(pool.GetObject(), first) << "the earliest resting copy comes back first";
}

TEST_F(LexigridObjectPoolTest, APoolGrowsWhenEveryCopyIsOutAndMovesCopiesKeepingTheirLayout) {
  Lexigrid::ObjectPool pool(tile->gameObject(), 1, container);
  ui_testing::RectTransform* row = Element("row", canvasRect, {300.0f, 100.0f}, {200.0f, 0.0f});
  // Takes the only copy, so the next request has to create one.
  pool.GetObject();
  engine::GameObject* grown = pool.GetObject(row);
  EXPECT_EQ(pool.instantiatedObjects.size(), 2u);
  EXPECT_EQ(grown->transform()->parent(), row);
  EXPECT_EQ(engine::ui::RectTransform::Of(grown)->anchoredPosition(), glm::vec2(5.0f, 7.0f));
  pool.ReturnAllObjectsToPool();
  EXPECT_FALSE(grown->activeSelf());
  EXPECT_EQ(grown->transform()->parent(), container);
}

TEST_F(LexigridObjectPoolTest, ScaleToFitShrinksToItsParentButNeverGrows) {
  ui_testing::RectTransform* frame = Element("frame", canvasRect, {300.0f, 200.0f});
  ui_testing::RectTransform* content = Element("content", frame, {600.0f, 100.0f});
  auto* fit = Add<Lexigrid::ScaleToFit>(content);
  fit->Fit();
  // Width needs 300 / 600 = 0.5 and height already fits; the smaller ratio goes to both axes to
  // keep the proportions.
  EXPECT_FLOAT_EQ(content->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(content->localScale().y, 0.5f);
  content->SetSizeDelta({100.0f, 400.0f});  // it hears its own change of size
  EXPECT_FLOAT_EQ(content->localScale().x, 0.5f);
  content->SetSizeDelta({100.0f, 100.0f});
  fit->Fit();
  // The parent has room for a factor of 2, but the scale stops at 1.
  EXPECT_FLOAT_EQ(content->localScale().x, 1.0f);
}

}  // namespace

/*
 * Starts tweens on real elements, steps the loop past their durations and checks the values they
 * leave behind. It also covers a target destroyed midway and a null target.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace {

using engine::ui::Image;
using engine::ui::RectTransform;

class UiTweensTest : public ui_testing::UiFixture {};

TEST_F(UiTweensTest, ShortcutsReachTheirEndValues) {
  RectTransform* rect = Element("panel", canvasRect, {100, 100}, {10, 20});
  Image* image = Add<Image>(rect);
  image->SetType(Image::Type::Filled);
  auto* group = Add<engine::ui::CanvasGroup>(rect);
  // The X and Y tweens run together on one position, so each must leave the other's axis alone:
  // {10, 20} has to end at {110, -80}.
  engine::ui::DOAnchorPosX(rect, 110, 0.5f);
  engine::ui::DOAnchorPosY(rect, -80, 0.5f);
  engine::ui::DOSizeDelta(rect, {300, 50}, 0.5f);
  engine::ui::DOColor(image, {1, 0, 0, 1}, 0.5f);
  engine::ui::DOFade(group, 0.25f, 0.5f);
  engine::ui::DOFillAmount(image, 0.4f, 0.5f);
  StepFrames(8);  // part way
  EXPECT_GT(rect->anchoredPosition().x, 10.0f);
  EXPECT_LT(rect->anchoredPosition().x, 110.0f);
  StepSeconds(1.0);
  EXPECT_TRUE(ui_testing::Near(rect->anchoredPosition(), {110, -80}));
  EXPECT_TRUE(ui_testing::Near(rect->sizeDelta(), {300, 50}));
  EXPECT_EQ(image->color(), glm::vec4(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
  // The cast picks the Graphic overload, which fades the alpha of the image's colour; the earlier
  // call faded the group's.
  engine::ui::DOFade(static_cast<engine::ui::Graphic*>(image), 0.0f, 0.2f);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(UiTweensTest, DestroyingTheElementEndsItsTweenQuietly) {
  RectTransform* rect = Element("panel", canvasRect, {100, 100});
  bool completed = false;
  auto handle = engine::ui::DOAnchorPos(rect, {500, 500}, 1.0f);
  handle.OnComplete([&] { completed = true; });
  StepFrames(3);
  engine::Destroy(rect->gameObject());
  // Twice the tween's duration, so one that outlived its element would have completed and set the
  // flag.
  StepSeconds(2.0);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(engine::ui::DOAnchorPos(nullptr, {0, 0}, 1.0f).IsActive());
}

}  // namespace

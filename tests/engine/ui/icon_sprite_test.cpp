/*
 * Checks when an icon component repaints the sprite of the image beside it. The tests change the
 * shape, the image's sprite or the current render device, step one frame, and compare the image's
 * sprite before and after. The steps share one icon and build on each other, so their order
 * matters.
 */
#include "engine/ui/icons/icon_sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/components/render_pass.h"
#include "engine/render/null_device.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace {

using engine::ui::IconShape;
using engine::ui::IconSprite;
using engine::ui::Image;

// Puts an image and an icon on the same object. No device is set here, so a test begins without
// one and chooses when it arrives.
class IconSpriteTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto* rect = Element("icon", canvasRect, {96, 96});
    image = Add<Image>(rect);
    icon = Add<IconSprite>(rect);
    icon->shape = IconShape::Rounded;
  }
  void TearDown() override {
    // The render pass is shared and was given the address of a fixture member, so it must let go
    // before that member is destroyed.
    engine::render::RenderPass::Current().SetDevice(nullptr);
    UiFixture::TearDown();
  }

  void UseDevice(engine::render::NullDevice* device) {
    engine::render::RenderPass::Current().SetDevice(device);
  }

  Image* image = nullptr;
  IconSprite* icon = nullptr;
  engine::render::NullDevice first;
  engine::render::NullDevice second;
};

// Each frame the icon keeps up with whatever would leave its picture wrong, and only then
// makes a new sprite.
TEST_F(IconSpriteTest, PaintsAgainOnlyWhenItsPictureWouldBeWrong) {
  struct Case {
    std::string change;
    std::function<void()> apply;
    bool newSprite;
  };
  // Each row starts from the state the row before it left: setting Check a second time is a
  // non-change only because the previous row set it.
  const Case cases[] = {
      {"the device arrives", [this] { UseDevice(&first); }, true},
      {"nothing", [] {}, false},
      {"a frame passes", [] {}, false},
      {"the shape changes", [this] { icon->shape = IconShape::Check; }, true},
      {"the shape is set to the same", [this] { icon->shape = IconShape::Check; }, false},
      {"another sprite is put on the image",
       [this] { image->SetSprite(std::make_shared<engine::ui::Sprite>()); }, true},
      {"the device changes", [this] { UseDevice(&second); }, true},
  };
  // The second device's textures get other numbers than the first's.
  const engine::render::Rgba8 pixel{};
  for (int i = 0; i < 8; ++i) {
    second.CreateTexture(1, 1, &pixel);
  }
  loop.Step(1.0f / 30.0f);
  ASSERT_EQ(image->sprite(), nullptr);
  for (const Case& c : cases) {
    // The sprites are told apart by address.
    const engine::ui::SpritePtr before = image->sprite();  // held, so no new one gets its address
    c.apply();
    loop.Step(1.0f / 30.0f);
    const engine::ui::SpritePtr& after = image->sprite();
    EXPECT_EQ(after != before, c.newSprite) << c.change;
    // Stops the test here on a null sprite, since the next check reads through it.
    ASSERT_NE(after, nullptr) << c.change << ": a device is there, so the icon is painted";
    EXPECT_NE(after->texture, engine::render::kWhiteTexture) << c.change;
  }
}

TEST_F(IconSpriteTest, WithoutADeviceTheImageIsAPlainRectangle) {
  UseDevice(&first);
  loop.Step(1.0f / 30.0f);
  ASSERT_NE(image->sprite(), nullptr);
  // Removing the device must also clear the sprite that was painted with it.
  UseDevice(nullptr);
  loop.Step(1.0f / 30.0f);
  EXPECT_EQ(image->sprite(), nullptr);
}

}  // namespace

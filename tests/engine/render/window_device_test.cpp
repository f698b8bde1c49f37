// Draws 2D through each window device with no screen (SDL's renderer on the dummy driver's
// software and the off-screen driver's OpenGL, and the OpenGL device off-screen, when the
// machine has OpenGL) and checks the pixels read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/font_cache.h"
#include "engine/render/gl_device.h"
#include "engine/render/pixel_near.h"
#include "engine/render/sdl_device.h"
#include "engine/render/text_layout.h"

namespace {

using engine::render::DrawList;
using engine::render::Image;
using engine::render::Rgba8;
using engine::render::SdlDevice;
using engine::render::ToRgba8;

using engine::render::testing::Near;

// One device under test. The name does double duty: it becomes the test's suffix, where GoogleTest
// accepts only letters, digits and underscores and no duplicates, and it goes into the
// screenshot's file name.
struct DeviceKind {
  std::string name;
  std::string driver;
  bool opengl;  // the OpenGL device, else SDL's renderer
};

// Gives each test a fresh 320 by 240 device on the parameter's driver. The driver is chosen
// through the process's environment, so SetUp keeps the old value and TearDown puts it back for
// the tests that follow.
class WindowDeviceTest : public ::testing::TestWithParam<DeviceKind> {
 protected:
  void SetUp() override {
    if (const char* previous = std::getenv("SDL_VIDEODRIVER")) {
      previousDriver_ = previous;
    }
    // SDL reads this variable when its video starts, so it has to be set before Create.
    setenv("SDL_VIDEODRIVER", GetParam().driver.c_str(), 1);
    engine::render::SdlDeviceOptions options;
    options.width = 320;
    options.height = 240;
    options.offscreen = true;
    std::string error;
    if (GetParam().opengl) {
      auto result = engine::render::GlDevice::Create(options);
      device = std::move(result.device);
      error = result.error;
    } else {
      auto result = SdlDevice::Create(options);
      device = std::move(result.device);
      error = result.error;
    }
    if (!device) {
      // The software renderer of the dummy driver needs nothing of the machine.
      ASSERT_NE(GetParam().driver, "dummy") << error;
      // Skipping in SetUp keeps the test body from running, so the tests can use device without a
      // null check. TearDown still runs and resets an empty pointer.
      GTEST_SKIP() << GetParam().name << " unavailable: " << error;
    }
  }
  void TearDown() override {
    // Released here and not in the fixture's destructor, so that the device is gone before its
    // driver's name leaves the environment.
    device.reset();
    if (previousDriver_.empty()) {
      unsetenv("SDL_VIDEODRIVER");
    } else {
      setenv("SDL_VIDEODRIVER", previousDriver_.c_str(), 1);
    }
  }

  std::unique_ptr<engine::render::WindowDevice> device;
  // About 26, 51 and 77 in bytes: the three channels differ, so swapped ones would show.
  const glm::vec4 background{0.1f, 0.2f, 0.3f, 1.0f};

 private:
  std::string previousDriver_;
};

// Each quad has its own part of the frame and is sampled away from its edges. Neighbours in the
// list differ in texture or clip, which is why five quads must make five batches.
TEST_P(WindowDeviceTest, DrawsColouredTexturedClippedAndBlendedQuads) {
  EXPECT_EQ(device->videoDriver(), GetParam().driver);
  EXPECT_EQ(device->size(), glm::ivec2(320, 240));
  const std::vector<Rgba8> green(16, Rgba8{0, 255, 0, 255});
  const auto texture = device->CreateTexture(4, 4, green.data());
  const std::vector<Rgba8> white(16, Rgba8{255, 255, 255, 255});
  const auto tinted = device->CreateTexture(4, 4, white.data());
  ASSERT_NE(texture, engine::render::kWhiteTexture);

  DrawList list;
  list.AddRect({10, 10, 50, 50}, {255, 0, 0, 255});
  list.AddImage(texture, {70, 10, 40, 40}, {0, 0, 1, 1}, {255, 255, 255, 255});
  // White texels times the tint give the tint itself, so magenta at (140, 30) shows that the
  // colour multiplies the texture.
  list.AddImage(tinted, {120, 10, 40, 40}, {0, 0, 1, 1}, {255, 0, 255, 255});
  list.AddRect({170, 10, 40, 40}, {255, 255, 255, 128});
  // The clip keeps x 230 to 250 and y 10 to 30 of a rectangle that reaches from (220, 0) to (320,
  // 100). The samples at (225, 20) and (240, 40) lie inside that rectangle, so only the clip can
  // leave them background.
  list.PushClip({230, 10, 20, 20});
  list.AddRect({220, 0, 100, 100}, {255, 255, 0, 255});
  list.PopClip();
  device->BeginFrame(background);
  device->Draw(list);
  // Read before Present, since the back buffer's contents are not guaranteed after it.
  const Image frame = device->ReadPixels();
  device->Present();

  ASSERT_EQ(frame.width, 320);
  ASSERT_EQ(frame.height, 240);
  const Rgba8 bg = ToRgba8(background);
  EXPECT_TRUE(Near(frame.At(5, 5), bg));
  EXPECT_TRUE(Near(frame.At(35, 35), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(frame.At(90, 30), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(frame.At(140, 30), {255, 0, 255, 255}));
  // Alpha 128 is about 0.502, so red comes to 255 * 0.502 + 25.5 * 0.498, about 140.7.
  EXPECT_TRUE(Near(frame.At(190, 30), {140, 154, 166, 255}));  // half white over the background
  EXPECT_TRUE(Near(frame.At(240, 20), {255, 255, 0, 255}));
  EXPECT_TRUE(Near(frame.At(225, 20), bg));  // left of the clip
  EXPECT_TRUE(Near(frame.At(240, 40), bg));  // below it
  EXPECT_EQ(device->frame().batches, 5u);
}

TEST_P(WindowDeviceTest, TextureRegionsCanBeReplaced) {
  const std::vector<Rgba8> blue(64, Rgba8{0, 0, 255, 255});
  const auto texture = device->CreateTexture(8, 8, blue.data());
  const std::vector<Rgba8> red(16, Rgba8{255, 0, 0, 255});
  // Drawn at 80 by 80, each of the 8 by 8 texels covers ten pixels, so red belongs in x 40 to 80
  // and y 0 to 40. An upload with its rows upside down would fail at both (60, 20) and (60, 60).
  device->UpdateTexture(texture, 4, 0, 4, 4, red.data(), 4);  // the top right quarter
  DrawList list;
  list.AddImage(texture, {0, 0, 80, 80}, {0, 0, 1, 1}, {255, 255, 255, 255});
  device->BeginFrame(background);
  device->Draw(list);
  const Image frame = device->ReadPixels();
  EXPECT_TRUE(Near(frame.At(60, 20), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(frame.At(20, 20), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(frame.At(60, 60), {0, 0, 255, 255}));
  device->DestroyTexture(texture);
}

TEST_P(WindowDeviceTest, DrawsTextWhereTheLayoutPutIt) {
  // Built on the device, and a local, so it is gone before TearDown resets the device.
  engine::render::FontCache fonts(*device);
  engine::render::TextLayout layout;
  engine::render::TextSettings settings;
  settings.fontSize = 64.0f;
  settings.color = {1, 1, 0, 1};
  settings.box = {40, 60, 240, 120};
  settings.horizontalAlign = engine::render::HorizontalAlign::Center;
  settings.verticalAlign = engine::render::VerticalAlign::Middle;
  layout.Build(fonts, "HI", settings);
  // Stops on a wrong count, because the first glyph is indexed below.
  ASSERT_EQ(layout.glyphs().size(), 2u);
  DrawList list;
  layout.AppendTo(list);
  device->BeginFrame(background);
  device->Draw(list);
  const Image frame = device->ReadPixels();

  // The H's crossbar runs through the middle of its quad; the gap between its posts, just
  // above the bar, is background; so is everything outside the text's bounds.
  const auto& h = layout.glyphs()[0].corners;
  // Corners 0 and 2 are diagonally opposite, so their mean is the quad's centre.
  const glm::ivec2 middle{(h[0] + h[2]) * 0.5f};
  EXPECT_TRUE(Near(frame.At(middle.x, middle.y), {255, 255, 0, 255}));
  // Corner 0 is the top left one: six pixels down from it is still above the bar, and three pixels
  // in from it, at the bar's height, is the left post.
  EXPECT_TRUE(Near(frame.At(middle.x, static_cast<int>(h[0].y) + 6), ToRgba8(background)));
  EXPECT_TRUE(Near(frame.At(static_cast<int>(h[0].x) + 3, middle.y), {255, 255, 0, 255}));
  const auto bounds = layout.bounds();
  int inked = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (!Near(frame.At(x, y), ToRgba8(background))) {
        ++inked;
        // Tests the pixel's centre: pixel (10, 20) stands for the point (10.5, 20.5).
        EXPECT_TRUE(bounds.Contains({x + 0.5f, y + 0.5f})) << x << "," << y;
      }
    }
  }
  // The loop objects only to ink outside the bounds and would pass a blank frame, so a least
  // amount of ink is asked for too.
  EXPECT_GT(inked, 500);
}

TEST_P(WindowDeviceTest, ScreenshotsSurviveAPngRoundTrip) {
  DrawList list;
  // Fills the left half only, in a colour with three different channels, so a mirrored picture or
  // swapped channels would not compare equal.
  list.AddRect({0, 0, 160, 240}, {250, 128, 10, 255});
  device->BeginFrame(background);
  device->Draw(list);
  const Image frame = device->ReadPixels();
  // The device's name and the process id keep test processes running at the same time from sharing
  // a file.
  const auto path =
      std::filesystem::temp_directory_path() /
      ("splashfall_shot_" + GetParam().name + "_" + std::to_string(getpid()) + ".png");
  // Nothing is drawn or presented since ReadPixels, so the file and frame must hold the same
  // picture.
  ASSERT_TRUE(device->SaveScreenshot(path));
  Image loaded;
  ASSERT_TRUE(engine::render::LoadPng(path, loaded));
  // Removed before the comparisons, which need only the loaded copy.
  std::filesystem::remove(path);
  EXPECT_EQ(loaded.width, frame.width);
  EXPECT_EQ(loaded.height, frame.height);
  // Exact equality, not Near, because PNG is lossless.
  EXPECT_EQ(loaded.pixels, frame.pixels);
  // The path has just been written successfully, so it is the empty image that must be refused.
  EXPECT_FALSE(engine::render::SavePng(Image{}, path));
  EXPECT_FALSE(device->SaveScreenshot("/nonexistent-folder/shot.png"));
}

TEST_P(WindowDeviceTest, FollowsTheWindowWhenItIsResized) {
  SDL_SetWindowSize(device->window(), 200, 100);
  // The test handles no events in between, so the device has to report the new size without them.
  EXPECT_EQ(device->size(), glm::ivec2(200, 100));
  device->BeginFrame(background);
  EXPECT_EQ(device->ReadPixels().width, 200);
}

INSTANTIATE_TEST_SUITE_P(Devices, WindowDeviceTest,
                         ::testing::Values(DeviceKind{"dummy", "dummy", false},
                                           DeviceKind{"offscreen", "offscreen", false},
                                           DeviceKind{"offscreen_gl", "offscreen", true}),
                         [](const auto& info) { return info.param.name; });

TEST(SdlDeviceStartTest, AnUnknownDriverIsReportedNotFatal) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  engine::render::SdlDeviceOptions options;
  options.offscreen = true;
  const auto result = SdlDevice::Create(options);
  // Cleared as soon as Create has returned, so the bad name cannot reach a later test.
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(result.device, nullptr);
  EXPECT_NE(result.error.find("cannot start SDL video"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("no-such-driver"), std::string::npos) << result.error;
}

}  // namespace

namespace {

// OpenWindowDevice under a chosen renderer setting and video driver, with the warnings it logs.
class OpenWindowDeviceTest : public ::testing::Test {
 protected:
  // The sink captures this fixture, so it must be removed before the fixture is destroyed.
  void TearDown() override {
    unsetenv("SPLASHFALL_RENDERER");
    unsetenv("SDL_VIDEODRIVER");
    engine::Log::RemoveSink(sink_);
  }
  // Call it once per test: a second call would overwrite sink_, and the first sink would stay
  // registered. The variables and the sink are set up before OpenWindowDevice, so that it sees the
  // choice and its warnings are caught.
  engine::render::WindowDeviceResult Open(const char* renderer, const char* driver) {
    setenv("SPLASHFALL_RENDERER", renderer, 1);
    setenv("SDL_VIDEODRIVER", driver, 1);
    sink_ = engine::Log::AddSink([this](const engine::LogEntry& entry) {
      if (entry.level == engine::LogLevel::Warning) {
        warnings.push_back(entry.message);
      }
    });
    engine::render::SdlDeviceOptions options;
    options.width = 64;
    options.height = 64;
    options.offscreen = true;
    return engine::render::OpenWindowDevice(options);
  }

  std::vector<std::string> warnings;

 private:
  engine::Log::SinkId sink_ = 0;
};

TEST_F(OpenWindowDeviceTest, DrawsWithOpenGLByDefault) {
  const auto opened = Open("", "offscreen");
  ASSERT_NE(opened.device, nullptr) << opened.error;
  // A device that is not the OpenGL one means the fallback was taken, which is no failure on a
  // machine without OpenGL.
  if (dynamic_cast<engine::render::GlDevice*>(opened.device.get()) == nullptr) {
    GTEST_SKIP() << "no OpenGL 3.3 off-screen here";
  }
  EXPECT_TRUE(opened.device->drawsScene());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(OpenWindowDeviceTest, TheSettingChoosesSdlsRenderer) {
  // The same driver as in the default test, so the setting alone makes the difference. A renderer
  // that was asked for is no fallback, hence no warning.
  const auto opened = Open("sdl", "offscreen");
  ASSERT_NE(opened.device, nullptr) << opened.error;
  EXPECT_NE(dynamic_cast<SdlDevice*>(opened.device.get()), nullptr);
  EXPECT_FALSE(opened.device->drawsScene());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(OpenWindowDeviceTest, FallsBackToSdlsRendererWhenThereIsNoOpenGLSayingSoOnce) {
  const auto opened = Open("opengl", "dummy");  // the dummy driver has no OpenGL at all
  ASSERT_NE(opened.device, nullptr) << opened.error;
  EXPECT_NE(dynamic_cast<SdlDevice*>(opened.device.get()), nullptr);
  // Must stop on a wrong count, since the first warning is read next.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("no OpenGL 3.3"), std::string::npos) << warnings[0];
}

}  // namespace

/*
 * Loads the park scene on an offscreen 540x960 device, brings it to a chosen state and writes a
 * screenshot to /tmp, with frame timings if asked. Environment variables steer it, and without
 * PREVIEW the test is skipped. The device and fonts are installed before the scene loads and taken
 * out after it is unloaded.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include "park/core/event_manager.h"
#include "scenes/park_scene_fixture.h"
#include "engine/render/sdl_device.h"
#include "engine/render/null_device.h"
#include "engine/render/components/render_pass.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/screen.h"
#include "park/core/game_manager.h"

TEST_F(ParkSceneTest, ZzPreview) {
  const char* env = std::getenv("PREVIEW");
  if (!env) GTEST_SKIP();
  // For PREVIEW=1-4 the first character gives location 1, the separator is passed over and the
  // rest gives 4, so UpgradeSlides runs three times below.
  int location = env[0]-'0'; int slides = std::atoi(env+2); int seconds = std::atoi(std::getenv("PREVIEW_SECONDS") ? std::getenv("PREVIEW_SECONDS") : "30");
  engine::render::SdlDeviceOptions o; o.width=540; o.height=960; o.offscreen=true;
  auto made = engine::render::SdlDevice::Create(o);
  ASSERT_TRUE(made.device);
  engine::render::FontCache fonts(*made.device);
  auto& pass = engine::render::RenderPass::Current();
  pass.SetDevice(made.device.get()); pass.SetFonts(&fonts); pass.drawEveryFrame=false;
  engine::ui::UiSystem::Current().SetFonts(&fonts);
  LoadPark();
  auto* game = GameManager::Instance;
  game->UnlockLocation(location);
  game->SwitchLocation(location);
  StepFrames(2);
  for (int i = 1; i < slides; ++i) game->UpgradeSlides(true);
  StepSeconds(seconds);
  if (const char* fov = std::getenv("PREVIEW_FOV")) { shownWorld()->camera->fieldOfView = std::atof(fov); shownWorld()->camera->transform()->SetPosition(shownWorld()->camera->transform()->position() * 1.0f); }
  if (std::getenv("PREVIEW_BUS")) {
    for (int i = 0; i < 3; ++i) { EventManager::TriggerEvent(EventKind::CUSTOMER_BUS_ARRIVED); StepSeconds(3); }
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 30; ++i) pass.RenderFrame();
    auto t1 = std::chrono::steady_clock::now();
    // The same number of frames goes to a null device, so its average can be set against the SDL
    // one.
    engine::render::NullDevice null(glm::ivec2(540, 960));
    pass.SetDevice(&null);
    auto t2 = std::chrono::steady_clock::now();
    for (int i = 0; i < 30; ++i) pass.RenderFrame();
    auto t3 = std::chrono::steady_clock::now();
    // The pass must let go of the null device before this block ends and destroys it.
    pass.SetDevice(made.device.get());
    std::printf("null %.2f\n", std::chrono::duration<double, std::milli>(t3-t2).count()/30);
    std::printf("render %.2f ms/frame, %zu meshes, %zu tris, spawned %d\n", std::chrono::duration<double, std::milli>(t1-t0).count()/30, pass.stats().meshesDrawn, pass.stats().sceneTriangles, shownWorld()->pool->_CurSpawnCount);
  }
  pass.RequestScreenshot(std::string("/tmp/preview_") + env + ".png");
  StepFrames(1);
  loop.scenes().UnloadAll();
  // The fonts and the device are locals of this test, so the shared pass and UI system must not
  // keep pointers to them.
  pass.SetDevice(nullptr); pass.SetFonts(nullptr); engine::ui::UiSystem::Current().SetFonts(nullptr);
}

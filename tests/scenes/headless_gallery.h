#pragma once
// A scene in a loop of its own on the null device, with real fonts so texts measure as they
// do in a window: for tests that press and drag it, and for finding where its widgets sit
// on a screen of a given size. HeadlessGallery is the gallery scene in one.
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/loop.h"
#include "engine/input/input.h"
#include "engine/render/components/render_pass.h"
#include "engine/render/font_cache.h"
#include "engine/render/null_device.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_system.h"
#include "scenes/gallery/gallery_index.h"
#include "scenes/gallery/gallery_scene_builder.h"

namespace testing_support {

class HeadlessScene {
 public:
  static constexpr float kFrame = 1.0f / 30.0f;

  HeadlessScene(glm::ivec2 screen, const char* scene,
                const std::function<void(engine::Scene&)>& build)
      : device_(screen) {
    engine::ui::Screen::SetResolution(screen.x, screen.y);
    fonts_ = std::make_unique<engine::render::FontCache>(device_);
    auto& pass = loop_.Service<engine::render::RenderPass>();
    pass.SetDevice(&device_);
    pass.SetFonts(fonts_.get());
    loop_.Service<engine::ui::UiSystem>().SetFonts(fonts_.get());
    loop_.scenes().Register(scene, build);
    loop_.scenes().LoadScene(scene);
    Step(2);  // loaded, laid out and drawn once
  }
  ~HeadlessScene() {
    loop_.scenes().UnloadAll();
    auto& pass = loop_.Service<engine::render::RenderPass>();
    pass.SetDevice(nullptr);
    pass.SetFonts(nullptr);
    loop_.Service<engine::ui::UiSystem>().SetFonts(nullptr);
    engine::ui::Screen::Reset();
  }
  HeadlessScene(const HeadlessScene&) = delete;
  HeadlessScene& operator=(const HeadlessScene&) = delete;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      loop_.Step(kFrame);
    }
  }

  engine::Loop& loop() { return loop_; }
  engine::input::Input& input() { return loop_.Service<engine::input::Input>(); }
  engine::render::RenderPass& pass() { return loop_.Service<engine::render::RenderPass>(); }

  // A point inside an element, as shares of its rectangle from the bottom-left corner, in
  // screen space (pixels, y up) where the pointer lives.
  static glm::vec2 ScreenPoint(const engine::ui::RectTransform* rect,
                               glm::vec2 share = {0.5f, 0.5f}) {
    auto corners = rect->GetWorldCorners();
    glm::vec2 low(corners[0]);
    glm::vec2 high(corners[2]);
    return low + (high - low) * share;
  }
  // The same point in window pixels (y down), where xdotool and screenshots count.
  static glm::ivec2 WindowPoint(const engine::ui::RectTransform* rect,
                                glm::vec2 share = {0.5f, 0.5f}) {
    glm::vec2 p = ScreenPoint(rect, share);
    return {static_cast<int>(p.x), static_cast<int>(engine::ui::Screen::size().y - p.y)};
  }

 private:
  engine::Loop loop_;
  engine::render::NullDevice device_;
  std::unique_ptr<engine::render::FontCache> fonts_;
};

class HeadlessGallery : public HeadlessScene {
 public:
  explicit HeadlessGallery(glm::ivec2 screen = {540, 960})
      : HeadlessScene(screen, scenes::kGalleryScene,
                      [](engine::Scene&) { scenes::BuildGalleryScene(); }) {}

  scenes::gallery::GalleryIndex& index() { return *scenes::gallery::GalleryIndex::Find(); }
};

}  // namespace testing_support

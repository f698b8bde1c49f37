#pragma once
// Draws the frame of a loop, once per frame in FramePhase::Render:
//   1. the 3D scene through the main camera, shaded by the first directional Light, layer by
//      layer from the lowest: every active MeshRenderer, Billboard and Text3D of a layer (see
//      Scene3D for how they are ordered; particle systems belong to layer 0), before the next
//      layer up; and what the draw sources add to the layer (particles, at layer 0);
//   2. the draw sources' overlays on top (the UI's canvases);
//   3. the lot handed to the Device (a device that draws 3D itself has had each layer as it
//      was done), a requested screenshot written, and presented.
// Without a device nothing is drawn. With `drawEveryFrame` off only frames that a
// screenshot asks for are drawn, which keeps headless runs as cheap as having no device.
//
//   auto& pass = engine::render::RenderPass::Current();
//   pass.SetDevice(&device);
//   pass.SetFonts(&fonts);
//   pass.RequestScreenshot("park.png");   // written by the next frame drawn
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/loop.h"
#include "engine/render/components/procedural_textures.h"
#include "engine/render/components/render_registry.h"
#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_source.h"
#include "engine/render/font_cache.h"
#include "engine/render/scene3d.h"

namespace engine::render {

class Billboard;
class CameraComponent;
class Light;
class MeshRenderer;
class Text3D;

struct RenderPassStats {
  uint64_t framesDrawn = 0;
  size_t meshesDrawn = 0;  // in the last frame drawn
  size_t spritesDrawn = 0;
  size_t sceneTriangles = 0;
};

class RenderPass {
 public:
  explicit RenderPass(Loop& loop);
  ~RenderPass();
  RenderPass(const RenderPass&) = delete;
  RenderPass& operator=(const RenderPass&) = delete;

  static RenderPass& Current();

  void SetDevice(Device* device);
  Device* device() const { return device_; }
  // What Text3D is laid out with; without fonts no 3D text is drawn.
  void SetFonts(FontCache* fonts) { fonts_ = fonts; }
  FontCache* fonts() const { return fonts_; }

  bool drawEveryFrame = true;
  // Headless runs set this: in frames nobody draws, work that only changes what a picture
  // would show (figures' poses) is skipped. What the game decides stays the same.
  bool skipPictureWorkWhenUndrawn = false;
  // What the frame is cleared to when there is no camera.
  glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};

  // The next frame drawn is also written to `path` as a PNG (before it is presented).
  void RequestScreenshot(std::filesystem::path path);
  bool screenshotPending() const { return screenshotPath_.has_value(); }
  // Whether the last requested screenshot was written; nothing before the first one.
  std::optional<bool> lastScreenshotWritten() const { return lastScreenshotWritten_; }

  // Whether this frame's picture work is wanted: always, unless skipPictureWorkWhenUndrawn is
  // set and this frame will not be drawn.
  bool PictureWorkWanted() const;

  // The Render phase: draws a frame if one is wanted.
  void OnRenderPhase();
  // Draws and presents the scene as it stands now.
  void RenderFrame();

  // Sources draw in the order they were added; one added twice draws once.
  void AddSource(DrawSource* source);
  void RemoveSource(DrawSource* source);

  RenderRegistry<CameraComponent>& cameras() { return cameras_; }
  RenderRegistry<MeshRenderer>& meshes() { return meshes_; }
  RenderRegistry<Billboard>& billboards() { return billboards_; }
  RenderRegistry<Text3D>& texts() { return texts_; }
  RenderRegistry<Light>& lights() { return lights_; }
  ProceduralTextures& textures() { return textures_; }

  // What the meshes are lit with: the first directional light's, else the default.
  Lighting SceneLighting() const;

  const RenderPassStats& stats() const { return stats_; }
  // The frame last drawn, for tests.
  const DrawList& drawList() const { return list_; }

 private:
  bool FrameWillBeDrawn() const;
  void DrawScene(glm::vec2 viewport);
  void CollectLayers();
  void SubmitMeshes(int layer);
  void SubmitSprites(int layer);
  void SubmitTexts(const Camera& camera, int layer);

  Loop& loop_;
  Loop::HookId hook_ = 0;
  Device* device_ = nullptr;
  FontCache* fonts_ = nullptr;
  Scene3D scene_;
  DrawList list_;
  ProceduralTextures textures_;
  std::vector<int> layers_;  // the layers in use this frame, lowest first
  std::vector<DrawSource*> sources_;
  std::optional<std::filesystem::path> screenshotPath_;
  std::optional<bool> lastScreenshotWritten_;
  RenderPassStats stats_;

  RenderRegistry<CameraComponent> cameras_;
  RenderRegistry<MeshRenderer> meshes_;
  RenderRegistry<Billboard> billboards_;
  RenderRegistry<Text3D> texts_;
  RenderRegistry<Light> lights_;
};

}  // namespace engine::render

#pragma once
// The UI of one loop: its canvases in drawing order, the fonts its texts use, and the
// per-frame work, which runs in FramePhase::Layout after every Update and LateUpdate:
// root canvases are fitted to the screen, queued layouts are rebuilt once, and graphics
// whose content changed get new meshes (lazily, when drawn). Draw() then appends every
// canvas, bottom first, to the frame's DrawList; as a draw source of the loop's render pass
// it is called for the overlay in FramePhase::Render.
#include <vector>

#include "engine/core/loop.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_source.h"
#include "engine/render/font_cache.h"
#include "engine/ui/ui_drawer.h"

namespace engine::render {
class RenderPass;
}

namespace engine::ui {

class Canvas;

class UiSystem : public render::DrawSource {
 public:
  explicit UiSystem(Loop& loop);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem& Current();

  // The fonts texts are laid out with; without them texts measure and draw nothing.
  void SetFonts(render::FontCache* fonts) { fonts_ = fonts; }
  render::FontCache* fonts() const { return fonts_; }

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  void CanvasOrderChanged() { orderDirty_ = true; }
  // Canvases that are drawn on their own (root canvases and nested ones overriding the
  // sorting), lowest sortingOrder first; equal orders keep the order they were enabled in.
  const std::vector<Canvas*>& drawOrder();

  // The FramePhase::Layout step.
  void UpdateLayout();
  void Draw(render::DrawList& list);
  void DrawOverlay(render::DrawList& list) override { Draw(list); }
  const UiDrawStats& lastDrawStats() const { return drawer_.stats(); }

 private:
  Loop& loop_;
  render::RenderPass& pass_;
  Loop::HookId hook_;
  render::FontCache* fonts_ = nullptr;
  std::vector<Canvas*> canvases_;  // enabled canvases, in the order they were enabled
  std::vector<Canvas*> sorted_;
  bool orderDirty_ = true;
  UiDrawer drawer_;
};

}  // namespace engine::ui

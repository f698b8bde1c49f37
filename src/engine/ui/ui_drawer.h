#pragma once
// Draws canvases into a DrawList: each canvas's tree as the CanvasWalker goes through it
// (later siblings on top), under the clip of every RectMask2D above, faded by the canvas
// groups above. Inactive objects, fully transparent groups and graphics wholly outside
// their clip are skipped. Positions go from the UI's screen space (y up) to window pixels
// (y down).
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class Canvas;
class Graphic;
struct CanvasWalkState;

struct UiDrawStats {
  size_t graphicsDrawn = 0;
  size_t graphicsCulled = 0;
  size_t meshesTransformed = 0;  // draw caches rebuilt this frame
};

class UiDrawer {
 public:
  void Draw(const std::vector<Canvas*>& canvases, render::DrawList& list);
  const UiDrawStats& stats() const { return stats_; }

 private:
  void DrawCanvas(Canvas* canvas, render::DrawList& list);
  void DrawGraphic(Graphic& graphic, const CanvasWalkState& state, render::DrawList& list);
  render::Rect ToWindow(const Rect& rect) const;

  UiDrawStats stats_;
  float screenHeight_ = 0.0f;
  std::vector<uint32_t> remap_;  // scratch: mesh vertex → drawn vertex
};

}  // namespace engine::ui

#pragma once
// Makes one unit of its rectangle one screen pixel, whatever the canvas's scale: it undoes
// the canvas's scale factor on its own scale. The drone flies on such a layer, centred on the
// screen, so its anchored position and the player's last touch (pixels from the screen's
// centre) are one space.
//
// Set in the scene: `canvas` (the canvas it sits on).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/canvas.h"

namespace scenes {

class PixelLayer : public engine::Component {
 public:
  PixelLayer() = default;
  PixelLayer(const PixelLayer&) = default;

  engine::Ref<engine::ui::Canvas> canvas;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(canvas); }
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace scenes

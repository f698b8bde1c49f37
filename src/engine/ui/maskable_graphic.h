#pragma once
// A graphic that clipping masks (RectMask2D) above it may cut; the base for graphics
// that fill their own triangle mesh: override OnPopulateMesh, call SetVerticesDirty when
// the shape changes.
#include "engine/ui/graphic.h"

namespace engine::ui {

class MaskableGraphic : public Graphic {
 public:
  bool maskable = true;

  bool IsMaskable() const override { return maskable; }
};

}  // namespace engine::ui

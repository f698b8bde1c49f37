#pragma once
// Gives an Image one of the renderer's procedural pictures (a soft disc or a ring) as its
// sprite. Those pictures live on the device, which may arrive after the scene was built or
// change while it runs, so the sprite is checked each frame and replaced when the texture
// behind it changed. Without a device the image stays a plain rectangle.
#include "engine/ui/ui_behaviour.h"

namespace scenes::gallery {

class ShapeSprite : public engine::ui::UIBehaviour {
 public:
  enum class Shape { Disc, Ring };

  Shape shape = Shape::Disc;

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace scenes::gallery

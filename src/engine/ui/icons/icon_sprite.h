#pragma once
// Gives the Image on its object one of the toolkit's painted icons as its sprite. The
// pictures live on the render device, which may arrive after the screen was built or change
// while it runs, so each frame the sprite is made again when the device, the shape or the
// radius changed or the image was given another sprite; without a device the image stays a
// plain rectangle.
//
// A Rounded shape becomes a sliced sprite whose corners are `cornerRadius` canvas units
// round, whatever the image's size:
//
//   auto* icon = object->AddComponent<IconSprite>();
//   icon->shape = IconShape::Rounded;
//   icon->cornerRadius = 18.0f;
#include "engine/core/ref.h"
#include "engine/ui/icons/icon_shape.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class Image;

class IconSprite : public UIBehaviour {
 public:
  IconShape shape = IconShape::Disc;
  float cornerRadius = 16.0f;

  // The painted sprite of `shape` on the current device, or null without one (for images
  // whose sprite code picks, such as an icon that changes with what it shows).
  static SpritePtr PaintedSprite(IconShape shape, float cornerRadius = 16.0f);

  void OnEnable() override { Refresh(); }
  void Update() override;

 private:
  struct Shown {
    uint64_t deviceGeneration;
    IconShape shape;
    float cornerRadius;
    const Sprite* sprite;
    bool operator==(const Shown&) const = default;
  };

  void Refresh();
  void Show(Image& image);
  Shown Now(const Image& image) const;

  // Found again whenever the component is enabled, so a copy never uses its original's.
  Ref<Image> image_;
  Shown shown_{};
};

}  // namespace engine::ui

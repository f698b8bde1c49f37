#pragma once
// A picture a panel swaps at run time (a toggle's on and off face, a location's icon): one
// of the toolkit's painted icons in a colour. Applied to an Image that carries an
// IconSprite, it changes both; the painted texture follows on the next frame.
#include <glm/glm.hpp>

#include "engine/ui/icons/icon_shape.h"
#include "engine/ui/image.h"

struct UiSprite {
  engine::ui::IconShape icon = engine::ui::IconShape::Disc;
  glm::vec4 color{1.0f};

  void ApplyTo(engine::ui::Image* image) const;
  // Whether `image` shows this sprite (its icon and colour).
  bool IsShownBy(const engine::ui::Image* image) const;
};

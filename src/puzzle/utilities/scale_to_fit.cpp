/*
 * Lowers one scale factor from 1 by each axis in turn, so the tighter axis decides and the
 * proportions are kept.
 */
#include "puzzle/utilities/scale_to_fit.h"

#include <algorithm>

namespace Lexigrid {

void ScaleToFit::Fit() {
  engine::ui::RectTransform* own = rectTransform();
  engine::ui::RectTransform* parentRect = own != nullptr ? own->parentRect() : nullptr;
  if (own == nullptr || parentRect == nullptr) {
    return;
  }
  const glm::vec2 size{own->rect().width, own->rect().height};
  const glm::vec2 room{parentRect->rect().width, parentRect->rect().height};
  float scale = 1.0f;
  // An empty element fits anywhere at its natural size.
  if (size.x > 0.0f) {
    // An element 400 wide in a parent 300 wide gives 0.75; a height ratio of 0.5 would then lower
    // it to 0.5.
    scale = std::min(scale, room.x / size.x);
  }
  if (size.y > 0.0f) {
    scale = std::min(scale, room.y / size.y);
  }
  own->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Lexigrid

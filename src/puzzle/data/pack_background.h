#pragma once
// What a pack's background picture is drawn from: a vertical gradient from `topColor` to
// `bottomColor` with `shapeCount` soft shapes of `shape` ("bubbles", "waves" or
// "diamonds") in `shapeColor`, about `shapeSize` of the picture's width across, scattered
// by `seed`. The catalogue holds these numbers rather than pictures, so packs are restyled
// by editing content.
#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

namespace Lexigrid {

struct PackBackground {
  glm::vec4 topColor{1.0f};
  glm::vec4 bottomColor{1.0f};
  std::string shape = "bubbles";
  glm::vec4 shapeColor{1.0f, 1.0f, 1.0f, 0.0f};
  int shapeCount = 0;
  float shapeSize = 0.1f;
  uint32_t seed = 0;
};

}  // namespace Lexigrid

#pragma once
// Turns its object steadily about an axis: the gallery's turntable under the 3D demo.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace scenes::gallery {

class Spinner : public engine::Component {
 public:
  glm::vec3 axis{0.0f, 1.0f, 0.0f};
  float degreesPerSecond = 12.0f;

  void Update() override;
};

}  // namespace scenes::gallery

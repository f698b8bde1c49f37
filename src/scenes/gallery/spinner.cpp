/*
 * Multiplies each frame's turn onto the right of the local rotation, so `axis`, which must not be
 * zero, is the object's own.
 */
#include "scenes/gallery/spinner.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace scenes::gallery {

void Spinner::Update() {
  const float angle = glm::radians(degreesPerSecond * engine::Time::deltaTime);
  engine::Transform* t = transform();
  t->SetLocalRotation(t->localRotation() * glm::angleAxis(angle, glm::normalize(axis)));
}

}  // namespace scenes::gallery

#include "park/sim/screen_tap/screen_tap_object.h"

#include "engine/core/instantiate.h"

namespace Features::ScreenTap {

void ScreenTapObject::PlayAnimation() {
  if (animator) {
    animator->SetTrigger("Start");
  }
}

void ScreenTapObject::RemapReferences(const engine::ObjectMap& map) {
  animator = map.Remap(animator);
}

}  // namespace Features::ScreenTap

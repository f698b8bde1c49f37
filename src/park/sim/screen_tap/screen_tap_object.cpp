/*
 * Fires the marker's "Start" trigger; without an animator the call does nothing and the marker
 * stays still.
 */
#include "park/sim/screen_tap/screen_tap_object.h"

#include "engine/core/reference_visitor.h"

namespace Features::ScreenTap {

void ScreenTapObject::PlayAnimation() {
  if (animator) {
    animator->SetTrigger("Start");
  }
}

void ScreenTapObject::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(animator);
}

}  // namespace Features::ScreenTap

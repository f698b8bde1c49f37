#pragma once
// One tap marker: a small animation played where the screen was touched.
//
// Set in the scene: `animator`, whose controller declares the trigger "Start".
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Features::ScreenTap {

class ScreenTapObject : public engine::Component {
 public:
  ScreenTapObject() = default;
  ScreenTapObject(const ScreenTapObject&) = default;

  engine::Ref<engine::anim::Animator> animator;

  void PlayAnimation();
  void VisitReferences(engine::ReferenceVisitor& visit) override;
};

}  // namespace Features::ScreenTap

/*
 * Shakes, pulses and twists an element by starting routines that launch one UIAnimation per swing
 * and wait out its duration before launching the next. Each effect keeps its own handle, so a
 * shake, a pulse and a twist can overlap, while a second call of one kind replaces the first. The
 * canvas group is found or added on first use and then kept.
 */
#include "puzzle/framework/ui/ui_widget.h"

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "puzzle/framework/ui/ui_animation.h"

namespace quillon {

engine::ui::RectTransform* UIWidget::RectT() const {
  return GetComponent<engine::ui::RectTransform>();
}

engine::ui::CanvasGroup* UIWidget::CG() {
  if (!canvasGroup) {
    canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (!canvasGroup) {
      canvasGroup = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    }
  }
  return canvasGroup.get();
}

void UIWidget::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(canvasGroup);
}

// Stopping ends only the sequence of swings. A UIAnimation already launched plays on until the
// next swing of its type retargets it.
void UIWidget::StopRoutine(engine::RoutineHandle& routine) {
  Component::StopRoutine(routine);
  routine = {};
}

void UIWidget::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
  StopRoutine(shakeRoutine);
  shakeRoutine = StartRoutine(ShakeRoutine(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

void UIWidget::ShakeLeft(float origX, float animDuration, float shakeForce) {
  if (UIAnimation* move = UIAnimation::PositionX(gameObject(), origX - shakeForce, animDuration)) {
    move->Play();
  }
}

void UIWidget::ShakeRight(float origX, float animDuration, float shakeForce) {
  if (UIAnimation* move = UIAnimation::PositionX(gameObject(), origX + shakeForce, animDuration)) {
    move->Play();
  }
}

void UIWidget::Pulse(float origScale, int pulseAmount, float pulseForce, float pulseAnimDuration) {
  StopRoutine(pulseRoutine);
  pulseRoutine = StartRoutine(PulseRoutine(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

void UIWidget::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
  StopRoutine(twistRoutine);
  twistRoutine = StartRoutine(TwistRoutine(twistAmount, twistForce, twistAnimDuration));
}

// Even steps go left and odd steps right, each from wherever the element is now. With origX 0,
// four swings and force 12 it visits -12, 12, -12, 12 and then 0, five moves of one duration each.
engine::Routine UIWidget::ShakeRoutine(float origX, int shakeAmount, float shakeForce,
                                       float duration) {
  for (int i = 0; i < shakeAmount; ++i) {
    if (i % 2 == 0) {
      ShakeLeft(origX, duration, shakeForce);
    } else {
      ShakeRight(origX, duration, shakeForce);
    }
    co_await engine::Wait(duration);
  }
  // The return move is launched without a wait, so the routine has ended while it still plays.
  // With shakeAmount 0 it is the only move.
  if (UIAnimation* back = UIAnimation::PositionX(gameObject(), origX, duration)) {
    back->Play();
  }
}

engine::Routine UIWidget::PulseRoutine(float origScale, int pulseAmount, float pulseForce,
                                       float duration) {
  // One pulse is two halves, so duration covers both growing and shrinking. pulseForce is a
  // factor, not an offset: scale 1, force 1.1 and duration 0.3 give 1.1 after 0.15 seconds and 1
  // after 0.3.
  const float half = duration / 2.0f;
  for (int i = 0; i < pulseAmount; ++i) {
    for (float target : {origScale * pulseForce, origScale}) {
      UIAnimation::ScaleX(gameObject(), target, half)->Play();
      UIAnimation::ScaleY(gameObject(), target, half)->Play();
      co_await engine::Wait(half);
    }
  }
}

engine::Routine UIWidget::TwistRoutine(int twistAmount, float twistForce, float duration) {
  RotateZ(0.0f, -twistForce, duration);
  co_await engine::Wait(duration);
  float last = -twistForce;
  // Each swing starts at -last, the angle where the previous one ended. The opening move ends at
  // -twistForce, so the first pass must go positive; force 8 and three passes give -8, 8, -8, 8,
  // then 0.
  for (int i = 0; i < twistAmount; ++i) {
    last = i % 2 == 0 ? twistForce : -twistForce;
    RotateZ(-last, last, duration);
    co_await engine::Wait(duration);
  }
  RotateZ(last, 0.0f, duration);
}

void UIWidget::RotateZ(float from, float to, float duration) {
  UIAnimation::RotationZ(gameObject(), from, to, duration)->Play();
}

}  // namespace quillon

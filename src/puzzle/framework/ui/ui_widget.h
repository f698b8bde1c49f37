#pragma once
// Base of the framework's interface elements (screens, popups, list rows, the toggle
// slider): quick access to the element's rectangle and canvas group, and three canned
// effects built on UIAnimation. Each effect first stops a running effect of its kind.
//
//   widget->Shake(0.0f, 4, 12.0f, 0.05f);   // four swings of 12 units, then back to 0
//   widget->Pulse(1.0f, 2, 1.1f, 0.3f);     // twice up to 110 % and back
//   widget->Twist(3, 8.0f, 0.08f);          // three swings of ±8° around the start
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace quillon {

class UIWidget : public engine::Component {
 public:
  // The element's rectangle, or none.
  engine::ui::RectTransform* RectT() const;
  // The element's canvas group, added when missing; looked up once.
  engine::ui::CanvasGroup* CG();

  virtual void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  void ShakeLeft(float origX, float animDuration, float shakeForce);
  void ShakeRight(float origX, float animDuration, float shakeForce);
  void Pulse(float origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  void Twist(int twistAmount, float twistForce, float twistAnimDuration);
  // Stops the effect routine if it still runs and forgets it.
  void StopRoutine(engine::RoutineHandle& routine);

  void VisitReferences(engine::ReferenceVisitor& visit) override;

 private:
  engine::Routine ShakeRoutine(float origX, int shakeAmount, float shakeForce, float duration);
  engine::Routine PulseRoutine(float origScale, int pulseAmount, float pulseForce, float duration);
  engine::Routine TwistRoutine(int twistAmount, float twistForce, float duration);
  void RotateZ(float from, float to, float duration);

  // Runtime state: at most one running effect of each kind.
  engine::RoutineHandle shakeRoutine;
  engine::RoutineHandle pulseRoutine;
  engine::RoutineHandle twistRoutine;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
};

}  // namespace quillon

#pragma once
// The puzzle's older animation component: one property of its object moved between two
// values over wall-clock time (the engine's wall clock, so tests can set it), with an
// easing style or a curve, and a loop. The game's own code creates none; scenes may.
//
//   auto* spin = Lexigrid::Tween::RotateZ(star, 0.0f, 360.0f, 1500.0f);  // milliseconds
//   spin->loopType = Lexigrid::Tween::LoopType::Reset;
//
// Each frame t = (now − start) ÷ duration, clamped to [0, 1] for the value. At the end of a
// cycle: None sets the end value and removes the component; Reset starts again from the
// start value; Reverse sets the end value, swaps the two ends and starts again. The finished
// callback is told at the end of every cycle. A creator reuses a tween of the same type on
// the object.
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease_curve.h"

namespace Lexigrid {

class Tween : public engine::Component {
 public:
  enum class TweenType {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotateX,
    RotateY,
    RotateZ,
    Rotation,
    RotationPoint,
    ColourGraphic,
    ColourMaterial,
    PivotX,
    PivotY,
    RectWidth,
    RectHeight,
    CanvaGroup,
  };
  enum class TweenStyle { Linear, EaseIn, EaseOut };
  enum class LoopType { None, Reset, Reverse };
  using FinishedCallback = std::function<void(engine::GameObject*)>;

  // Set in the scene or by the creators.
  TweenType type = TweenType::PositionX;
  TweenStyle style = TweenStyle::Linear;
  LoopType loopType = LoopType::None;
  float duration = 0.0f;  // milliseconds
  float fromValue = 0.0f;
  float toValue = 0.0f;
  glm::vec4 fromColour{1.0f};
  glm::vec4 toColour{1.0f};
  bool useLocal = false;
  bool useRect = false;
  std::shared_ptr<const engine::tween::EaseCurve> animationCurve;
  // Rotation: turned about `axis` through `point` (or `pointObject`'s position) from
  // fromValue to toValue degrees. RotationPoint moves that point from fromPoint to toPoint.
  glm::vec3 axis{0.0f, 0.0f, 1.0f};
  glm::vec3 point{0.0f};
  engine::Ref<engine::Transform> pointObject;
  glm::vec3 fromPoint{0.0f};
  glm::vec3 toPoint{0.0f};
  FinishedCallback OnTweenFinished;

  // Runtime state.
  double startTime = 0.0;
  double endTime = 0.0;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void Start() override;
  void Update() override;

  // Starts the cycle again from now.
  void Restart();

  static Tween* Create(engine::GameObject* object, TweenType type, float from, float to,
                       float durationMs);
  static Tween* PositionX(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* PositionY(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* PositionZ(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* ScaleX(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* ScaleY(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* ScaleZ(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* RotateX(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* RotateY(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* RotateZ(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* PivotX(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* PivotY(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* RectWidth(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* RectHeight(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* CanvasGroupAlpha(engine::GameObject* o, float from, float to, float durationMs);
  static Tween* RotateAround(engine::GameObject* o, glm::vec3 point, glm::vec3 axis, float degrees,
                             float durationMs);
  // A graphic's colour, or a mesh renderer's when `material`.
  static Tween* Colour(engine::GameObject* o, glm::vec4 from, glm::vec4 to, float durationMs,
                       bool material = false);

  static Tween* GetTween(engine::GameObject* object, TweenType type);
  static void RemoveTween(engine::GameObject* object, TweenType type);
  static void RemoveAllTweens(engine::GameObject* object);
  Tween* SetFinishCallback(FinishedCallback callback);
  Tween* SetUseRect(bool value);
  Tween* SetAnimationCurve(std::shared_ptr<const engine::tween::EaseCurve> curve);

 private:
  float Progress(double now) const;
  void Apply(float t);
  void ApplyNumber(float value);
  void ApplyRotation(float degrees);
  void EndCycle();

  // The pose the Rotation type turns from, taken when a cycle starts.
  glm::vec3 startPosition{0.0f};
  glm::vec3 startEuler{0.0f};
};

}  // namespace Lexigrid

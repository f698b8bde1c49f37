/*
 * Drives one property of a game object from wall-clock time. Update turns the elapsed time into a
 * fraction, Apply eases it and passes it to the colour, moving-point, rotation or plain-number
 * branch, and EndCycle then removes or restarts the component. The creators all go through Create,
 * which takes over a tween of the wanted type before adding one, so its loop, style, curve and
 * callback from an earlier use stay in force.
 */
#include "puzzle/utilities/tween.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reference_visitor.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/framework/utilities/utilities.h"

namespace Lexigrid {
namespace {

constexpr const char* kTag = "[Tween]";

// Replaces one component and hands the whole vector to the setter. The other components are as
// just read, so tweens on different axes of one object can run side by side.
template <class F>
void Change(glm::vec3 value, int axis, float to, F set) {
  value[axis] = to;
  set(value);
}

template <class F>
void Change(glm::vec2 value, int axis, float to, F set) {
  value[axis] = to;
  set(value);
}

}  // namespace

void Tween::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(pointObject);
}

void Tween::Start() {
  Restart();
}

void Tween::Restart() {
  // The new cycle counts from the present moment, not from the planned end: a 1500 ms cycle found
  // finished at 1516 ms starts again at 1516.
  startTime = quillon::Utilities::SystemTimeInMilliseconds();
  endTime = startTime + duration;
  startPosition = transform()->position();
  startEuler = transform()->eulerAngles();
}

void Tween::Update() {
  const float t = Progress(quillon::Utilities::SystemTimeInMilliseconds());
  Apply(std::clamp(t, 0.0f, 1.0f));
  if (t >= 1.0f) {
    EndCycle();
  }
}

float Tween::Progress(double now) const {
  // The subtraction is done in double because clock readings in milliseconds can be too large for
  // a float to tell frames apart. At 600 ms of 1500 the result is 0.4. A duration of zero counts
  // as finished at once.
  return duration > 0.0f ? static_cast<float>((now - startTime) / duration) : 1.0f;
}

void Tween::EndCycle() {
  switch (loopType) {
    case LoopType::None:
      engine::Destroy(this);
      break;
    case LoopType::Reset:
      Restart();
      break;
    case LoopType::Reverse:
      std::swap(fromValue, toValue);
      std::swap(fromColour, toColour);
      std::swap(fromPoint, toPoint);
      Restart();
      break;
  }
  if (OnTweenFinished) {
    // The callback runs from a copy, so it may replace OnTweenFinished without destroying the
    // function being run. A looping tween has already restarted here, so new ends set by the
    // callback apply to the coming cycle.
    FinishedCallback finished = OnTweenFinished;
    finished(gameObject());
  }
}

void Tween::Apply(float t) {
  float eased = t;
  // A curve takes precedence over the style. Its result is not clamped, so a curve that returns
  // 1.1 carries the value a tenth of the range past its end.
  if (animationCurve) {
    eased = animationCurve->Evaluate(t);
  } else if (style == TweenStyle::EaseIn) {
    eased = quillon::Utilities::EaseIn(t);
  } else if (style == TweenStyle::EaseOut) {
    eased = quillon::Utilities::EaseOut(t);
  }
  if (type == TweenType::ColourGraphic || type == TweenType::ColourMaterial) {
    const glm::vec4 colour = fromColour + (toColour - fromColour) * eased;
    if (type == TweenType::ColourGraphic) {
      if (auto* graphic = GetComponent<engine::ui::Graphic>()) {
        graphic->SetColor(colour);
      }
    } else if (auto* renderer = GetComponent<engine::render::MeshRenderer>()) {
      renderer->color = colour;
    }
    return;
  }
  if (type == TweenType::RotationPoint) {
    // The moving point has no pose of its own; it only feeds the Rotation tween on the same
    // object, and without one it removes itself. The point is ignored while that tween has a
    // pointObject.
    Tween* rotation = GetTween(gameObject(), TweenType::Rotation);
    if (!rotation) {
      engine::Destroy(this);
      return;
    }
    rotation->point = fromPoint + (toPoint - fromPoint) * eased;
    return;
  }
  const float value = fromValue + (toValue - fromValue) * eased;
  if (type == TweenType::Rotation) {
    ApplyRotation(value);
  } else {
    ApplyNumber(value);
  }
}

void Tween::ApplyNumber(float value) {
  engine::Transform* own = transform();
  auto* rect = GetComponent<engine::ui::RectTransform>();
  auto* group = GetComponent<engine::ui::CanvasGroup>();
  // The first nine types stand in X, Y, Z order, so the remainder by 3 is the axis: RotateY is 7,
  // which gives 1. Reordering the enum would break this. This local hides the member `axis`.
  const int axis = static_cast<int>(type) % 3;
  switch (type) {
    case TweenType::PositionX:
    case TweenType::PositionY:
    case TweenType::PositionZ:
      // Local space wins over useRect. An anchored position has only x and y, so PositionZ falls
      // through to the world position, as does an object without a RectTransform.
      if (useLocal) {
        Change(own->localPosition(), axis, value, [&](glm::vec3 v) { own->SetLocalPosition(v); });
      } else if (useRect && rect && axis < 2) {
        Change(rect->anchoredPosition(), axis, value,
               [&](glm::vec2 v) { rect->SetAnchoredPosition(v); });
      } else {
        Change(own->position(), axis, value, [&](glm::vec3 v) { own->SetPosition(v); });
      }
      return;
    case TweenType::ScaleX:
    case TweenType::ScaleY:
    case TweenType::ScaleZ:
      Change(own->localScale(), axis, value, [&](glm::vec3 v) { own->SetLocalScale(v); });
      return;
    case TweenType::RotateX:
    case TweenType::RotateY:
    case TweenType::RotateZ:
      Change(own->eulerAngles(), axis, value, [&](glm::vec3 v) { own->SetEulerAngles(v); });
      return;
    case TweenType::PivotX:
    case TweenType::PivotY:
      if (rect) {
        Change(rect->pivot(), static_cast<int>(type) - static_cast<int>(TweenType::PivotX), value,
               [&](glm::vec2 v) { rect->SetPivot(v); });
      }
      return;
    case TweenType::RectWidth:
    case TweenType::RectHeight:
      if (rect) {
        Change(rect->sizeDelta(), type == TweenType::RectWidth ? 0 : 1, value,
               [&](glm::vec2 v) { rect->SetSizeDelta(v); });
      }
      return;
    case TweenType::CanvaGroup:
      if (group) {
        group->SetAlpha(value);
      }
      return;
    default:
      engine::Log::Error(kTag, "{} has no number to tween", gameObject()->name);
      return;
  }
}

void Tween::ApplyRotation(float degrees) {
  const glm::vec3 centre = pointObject ? pointObject->position() : point;
  // Each frame is worked out from the pose saved by Restart, not from the last frame, so rounding
  // errors do not build up within a cycle. With the centre at the origin and z as the axis, 90
  // degrees takes a start of (2, 0, 0) to (0, 2, 0). The axis may have any length except zero,
  // since it is normalised.
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  engine::Transform* own = transform();
  own->SetPositionAndRotation(centre + turn * (startPosition - centre),
                              turn * glm::quat(glm::radians(startEuler)));
}

Tween* Tween::GetTween(engine::GameObject* object, TweenType type) {
  if (!object) {
    return nullptr;
  }
  for (Tween* tween : object->GetComponents<Tween>()) {
    if (tween->type == type) {
      return tween;
    }
  }
  return nullptr;
}

Tween* Tween::Create(engine::GameObject* object, TweenType type, float from, float to,
                     float durationMs) {
  if (!object) {
    engine::Log::Error(kTag, "no object to tween");
    return nullptr;
  }
  Tween* tween = GetTween(object, type);
  if (!tween) {
    tween = object->AddComponent<Tween>();
    tween->type = type;
  }
  tween->fromValue = from;
  tween->toValue = to;
  tween->duration = durationMs;
  tween->Restart();
  return tween;
}

void Tween::RemoveTween(engine::GameObject* object, TweenType type) {
  // This cuts the cycle short: EndCycle does not run, so the finished callback is not told and the
  // property keeps the value last applied.
  if (Tween* tween = GetTween(object, type)) {
    engine::Destroy(tween);
  }
}

void Tween::RemoveAllTweens(engine::GameObject* object) {
  if (!object) {
    return;
  }
  for (Tween* tween : object->GetComponents<Tween>()) {
    engine::Destroy(tween);
  }
}

Tween* Tween::SetFinishCallback(FinishedCallback callback) {
  OnTweenFinished = std::move(callback);
  return this;
}

Tween* Tween::SetUseRect(bool value) {
  useRect = value;
  return this;
}

Tween* Tween::SetAnimationCurve(std::shared_ptr<const engine::tween::EaseCurve> curve) {
  animationCurve = std::move(curve);
  return this;
}

Tween* Tween::RotateAround(engine::GameObject* o, glm::vec3 point, glm::vec3 axis, float degrees,
                           float durationMs) {
  Tween* tween = Create(o, TweenType::Rotation, 0.0f, degrees, durationMs);
  if (tween) {
    tween->point = point;
    tween->axis = axis;
  }
  return tween;
}

Tween* Tween::Colour(engine::GameObject* o, glm::vec4 from, glm::vec4 to, float durationMs,
                     bool material) {
  // The number ends are 0 because the colour types read only fromColour and toColour.
  Tween* tween =
      Create(o, material ? TweenType::ColourMaterial : TweenType::ColourGraphic, 0, 0, durationMs);
  if (tween) {
    tween->fromColour = from;
    tween->toColour = to;
  }
  return tween;
}

// The creators differ only in the type they pass to Create; CanvasGroupAlpha is the one whose
// type, CanvaGroup, has another name.
#define LEXIGRID_TWEEN_CREATOR(Name, Type)                                            \
  Tween* Tween::Name(engine::GameObject* o, float from, float to, float durationMs) { \
    return Create(o, TweenType::Type, from, to, durationMs);                          \
  }
LEXIGRID_TWEEN_CREATOR(PositionX, PositionX)
LEXIGRID_TWEEN_CREATOR(PositionY, PositionY)
LEXIGRID_TWEEN_CREATOR(PositionZ, PositionZ)
LEXIGRID_TWEEN_CREATOR(ScaleX, ScaleX)
LEXIGRID_TWEEN_CREATOR(ScaleY, ScaleY)
LEXIGRID_TWEEN_CREATOR(ScaleZ, ScaleZ)
LEXIGRID_TWEEN_CREATOR(RotateX, RotateX)
LEXIGRID_TWEEN_CREATOR(RotateY, RotateY)
LEXIGRID_TWEEN_CREATOR(RotateZ, RotateZ)
LEXIGRID_TWEEN_CREATOR(PivotX, PivotX)
LEXIGRID_TWEEN_CREATOR(PivotY, PivotY)
LEXIGRID_TWEEN_CREATOR(RectWidth, RectWidth)
LEXIGRID_TWEEN_CREATOR(RectHeight, RectHeight)
LEXIGRID_TWEEN_CREATOR(CanvasGroupAlpha, CanvaGroup)
#undef LEXIGRID_TWEEN_CREATOR

}  // namespace Lexigrid

/*
 * Describes each movable property of a Transform as a getter and a setter and starts a tween over
 * the pair. The public functions go through Make or MakePath, which check the pointer before
 * handing on to To or ToPath. The accessors work when the tween runs, so the call itself moves
 * nothing.
 */
#include "engine/tween/transform_tweens.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/tween/euler_angles.h"
#include "engine/tween/tweening.h"

namespace engine::tween {
namespace {

// Every shortcut refuses a missing Transform rather than failing when the tween starts.
template <class Getter, class Setter, class T>
TweenHandle Make(Transform* t, Getter getter, Setter setter, T end, float duration) {
  // The lambdas have captured t by now but not used it, so null can still be turned away. The
  // empty handle returned lets chained settings pass without effect.
  if (!t) {
    Log::Warning("[Tween]", "a Transform tween was asked for without a Transform");
    return {};
  }
  return To(t, std::move(getter), std::move(setter), end, duration);
}

template <class Getter, class Setter>
TweenHandle MakePath(Transform* t, Getter getter, Setter setter, std::vector<glm::vec3> waypoints,
                     float duration) {
  if (!t) {
    Log::Warning("[Tween]", "a Transform path was asked for without a Transform");
    return {};
  }
  return ToPath(t, std::move(getter), std::move(setter), std::move(waypoints), duration);
}

// One axis of the world position; the other axes are read afresh at every step.
template <int Axis>
TweenHandle MoveAxis(Transform* t, float value, float duration) {
  return Make(
      t, [t] { return t->position()[Axis]; },
      [t](float v) {
        // Writing back the whole vector with one component replaced lets tweens of different axes
        // share a Transform. With p = (3, 0, 5), Axis 1 and v = 2, it writes (3, 2, 5); a vector
        // kept from the start would undo what an X tween had done since.
        glm::vec3 p = t->position();
        p[Axis] = v;
        t->SetPosition(p);
      },
      value, duration);
}

template <int Axis>
TweenHandle LocalMoveAxis(Transform* t, float value, float duration) {
  return Make(
      t, [t] { return t->localPosition()[Axis]; },
      [t](float v) {
        // Getter and setter must use the same space: a world position written back as a local one
        // would make a parented object jump.
        glm::vec3 p = t->localPosition();
        p[Axis] = v;
        t->SetLocalPosition(p);
      },
      value, duration);
}

}  // namespace

// The start is read when the tween starts, so a second DOMove appended to a sequence sets out from
// where the first one ended.
TweenHandle DOMove(Transform* t, glm::vec3 position, float duration) {
  return Make(
      t, [t] { return t->position(); }, [t](glm::vec3 p) { t->SetPosition(p); }, position,
      duration);
}

TweenHandle DOMoveX(Transform* t, float x, float duration) {
  return MoveAxis<0>(t, x, duration);
}
TweenHandle DOMoveY(Transform* t, float y, float duration) {
  return MoveAxis<1>(t, y, duration);
}
TweenHandle DOMoveZ(Transform* t, float z, float duration) {
  return MoveAxis<2>(t, z, duration);
}

TweenHandle DOLocalMove(Transform* t, glm::vec3 position, float duration) {
  return Make(
      t, [t] { return t->localPosition(); }, [t](glm::vec3 p) { t->SetLocalPosition(p); }, position,
      duration);
}

TweenHandle DOLocalMoveX(Transform* t, float x, float duration) {
  return LocalMoveAxis<0>(t, x, duration);
}
TweenHandle DOLocalMoveY(Transform* t, float y, float duration) {
  return LocalMoveAxis<1>(t, y, duration);
}
TweenHandle DOLocalMoveZ(Transform* t, float z, float duration) {
  return LocalMoveAxis<2>(t, z, duration);
}

TweenHandle DOScale(Transform* t, glm::vec3 scale, float duration) {
  return Make(
      t, [t] { return t->localScale(); }, [t](glm::vec3 s) { t->SetLocalScale(s); }, scale,
      duration);
}

// Sets all three axes to the same value rather than multiplying them: (1, 2, 1) scaled to 2 ends
// at (2, 2, 2), so uneven proportions are lost.
TweenHandle DOScale(Transform* t, float scale, float duration) {
  return DOScale(t, glm::vec3(scale), duration);
}

TweenHandle DORotate(Transform* t, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
  // Plain vectors keep whole turns: from 0° to 720° the object spins twice, where the shortest way
  // would not turn it. The branch is needed because the value type is fixed at compile time, while
  // mode is known only at run time.
  if (mode == RotateMode::FastBeyond360) {
    return Make(
        t, [t] { return t->eulerAngles(); }, [t](glm::vec3 d) { t->SetEulerAngles(d); },
        eulerDegrees, duration);
  }
  // Both the getter's result and the end value are wrapped, since the type itself selects the
  // shortest way; SetEulerAngles takes the bare vector again.
  return Make(
      t, [t] { return EulerAngles{t->eulerAngles()}; },
      [t](EulerAngles a) { t->SetEulerAngles(a.degrees); }, EulerAngles{eulerDegrees}, duration);
}

TweenHandle DOLocalRotate(Transform* t, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) {
    return Make(
        t, [t] { return t->localEulerAngles(); }, [t](glm::vec3 d) { t->SetLocalEulerAngles(d); },
        eulerDegrees, duration);
  }
  return Make(
      t, [t] { return EulerAngles{t->localEulerAngles()}; },
      [t](EulerAngles a) { t->SetLocalEulerAngles(a.degrees); }, EulerAngles{eulerDegrees},
      duration);
}

// There is no RotateMode here because a quaternion holds an orientation, not a count of turns:
// 370° and 10° about one axis are the same pose.
TweenHandle DORotateQuaternion(Transform* t, glm::quat rotation, float duration) {
  return Make(
      t, [t] { return t->rotation(); }, [t](glm::quat q) { t->SetRotation(q); }, rotation,
      duration);
}

TweenHandle DOLocalRotateQuaternion(Transform* t, glm::quat rotation, float duration) {
  return Make(
      t, [t] { return t->localRotation(); }, [t](glm::quat q) { t->SetLocalRotation(q); }, rotation,
      duration);
}

// The waypoints leave out the current position, which the getter supplies as the first point.
TweenHandle DOPath(Transform* t, std::vector<glm::vec3> waypoints, float duration) {
  return MakePath(
      t, [t] { return t->position(); }, [t](glm::vec3 p) { t->SetPosition(p); },
      std::move(waypoints), duration);
}

// The points are relative to the parent, so the path moves along with it.
TweenHandle DOLocalPath(Transform* t, std::vector<glm::vec3> waypoints, float duration) {
  return MakePath(
      t, [t] { return t->localPosition(); }, [t](glm::vec3 p) { t->SetLocalPosition(p); },
      std::move(waypoints), duration);
}

}  // namespace engine::tween

#pragma once
// engine::tween — the engine's tween library.
//
// Features
//   - Tweens of any float, glm::vec2/vec3/vec4 (colours), glm::quat or EulerAngles value
//     through a getter and a setter (To), along a path of points (ToPath), and Transform
//     shortcuts built on them (transform_tweens.h).
//   - Eases (ease.h; OutQuad by default) and custom curves (ease_curve.h).
//   - Sequences (sequence.h): Append, Join, Insert, AppendInterval, AppendCallback,
//     InsertCallback, nested sequences.
//   - Per tween: SetDelay, SetLoops (restart or yoyo), SetUpdate(true) for real time,
//     SetId (number or string), SetTarget, SetRelative, OnStart / OnUpdate /
//     OnStepComplete / OnComplete / OnKill; Kill(complete), Complete, Pause, Play,
//     TogglePause, IsActive, IsPlaying. KillById and KillTweensOf stop tweens in bulk.
//
// Design decisions
//   - One TweenManager per Loop steps every tween in the tween phase of the frame (after
//     routines and scheduled calls, before LateUpdate), on scaled time unless SetUpdate(true).
//   - A tween is bound to the object it changes: when that object is destroyed the tween
//     ends quietly, running none of its callbacks (OnKill included). A sequence watches
//     every object its tweens change; bind a callback-only sequence with SetTarget.
//   - Start values are captured when a tween first runs, after its delay — inside a
//     sequence, when the playhead reaches it — so consecutive moves chain naturally.
//   - Completion callbacks run in the frame the tween ends. However long a frame is, a
//     sequence meets its marks in order: callbacks fire in timeline order and every tween
//     passed over is set to its end value first.
//   - A tween keeps running while its object is inactive; pause it where it must not (a
//     hidden customer pauses its ride and resumes it when shown again).
//   - Handles are weak and inert once the tween is gone; there is nothing to free.
//   - Tweens live in blocks of the TweenPool, given back when the tween and its handles are
//     gone, so a game that keeps starting tweens stops asking the heap for them.
//   - Stepping allocates nothing and makes one virtual call per tween; getters and setters
//     are template parameters, not std::function.
//
// Adding a shortcut for another kind of object is one call of To. The target is the
// object whose destruction ends the tween; the lambdas may hold it by raw pointer, since
// the tween calls them only while the target is alive:
//
//   TweenHandle DOFade(ui::CanvasGroup* group, float alpha, float duration) {
//     return To(group, [group] { return group->alpha; },
//               [group](float a) { group->alpha = a; }, alpha, duration);
//   }
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_pool.h"

namespace engine::tween {

// Registers a tween built by a shortcut with the current loop's manager.
inline TweenHandle Start(const Object* target, std::shared_ptr<Tween> tween) {
  TweenManager* manager = TweenManager::Current();
  if (!manager) {
    Log::Error("[Tween]", "a tween needs a running engine loop");
    return {};
  }
  tween->SetTarget(target);
  TweenHandle handle(tween);
  manager->Add(std::move(tween));
  return handle;
}

// Tweens the value behind `getter`/`setter` to `end` over `duration` seconds. A null
// target binds the tween to nothing; it then runs until it ends or is killed.
template <class T, class Getter, class Setter>
TweenHandle To(const Object* target, Getter getter, Setter setter, T end, float duration) {
  using Tweener = PropertyTween<T, Getter, Setter>;
  return Start(target,
               TweenPool::Make<Tweener>(std::move(getter), std::move(setter), end, duration));
}

// Moves the point behind `getter`/`setter` through `waypoints` at constant speed.
template <class Getter, class Setter>
TweenHandle ToPath(const Object* target, Getter getter, Setter setter,
                   std::vector<glm::vec3> waypoints, float duration) {
  using Tweener = PathTween<Getter, Setter>;
  return Start(target, TweenPool::Make<Tweener>(std::move(getter), std::move(setter),
                                                std::move(waypoints), duration));
}

// Stop the free tweens with this id / of this target; `complete` jumps them to their end.
inline int KillById(const TweenId& id, bool complete = false) {
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->KillById(id, complete) : 0;
}

inline int KillTweensOf(const Object* target, bool complete = false) {
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->KillTweensOf(target, complete) : 0;
}

inline bool IsTweening(const TweenId& id) {
  TweenManager* manager = TweenManager::Current();
  return manager && manager->IsTweening(id);
}

}  // namespace engine::tween

#pragma once
// Steps every free tween once a frame, in the loop's tween phase, in the order they were
// made. A tween made before the phase runs already moves in this frame; one made during it
// (from a tween's callback) moves from the next frame on. Finished and killed tweens are
// removed after the step, never during it, so callbacks may kill or make tweens freely.
// One manager per Loop (Loop::Service); tweens in sequences are stepped by their sequence.
// In frames nobody draws, a picture-only tween between its marks moves only its clock.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/loop.h"
#include "engine/tween/tween.h"

namespace engine::tween {

class TweenManager {
 public:
  explicit TweenManager(Loop& loop);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager of the current loop; null when no loop exists.
  static TweenManager* Current();

  void Add(std::shared_ptr<Tween> tween);

  // Each returns how many free tweens it stopped. Kill by target matches the target a
  // tween was made for (a Transform for the Transform shortcuts) or given by SetTarget.
  int KillById(const TweenId& id, bool complete = false);
  int KillTweensOf(const Object* target, bool complete = false);
  int KillAll(bool complete = false);

  bool IsTweening(const TweenId& id) const;
  size_t ActiveCount() const;  // free tweens still running or waiting

  void Step();

 private:
  friend class Tween;
  friend class SequenceTween;

  template <class Match>
  int KillMatching(Match match, bool complete);
  // A step moves the tweens that go on down the list as it steps them, past those that ended,
  // so the list is read once a frame. One that stops being free after it was kept (killed or
  // put in a sequence by a later tween's callback) asks for a sweep at the step's end.
  static void Leaving(const Tween& tween);

  Loop& loop_;
  Loop::HookId hook_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::shared_ptr<Tween>> added_;  // made since the last step began
  static inline unsigned step_ = 0;  // counts steps of every manager; tweens keep the last
  static inline bool sweep_ = false;
};

}  // namespace engine::tween

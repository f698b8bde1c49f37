#pragma once
// The handle to a sequence: build its timeline, then let it run. A sequence starts in the
// first tween phase after it is made, like any tween, so build it in one go:
//
//   tweenSequence = engine::tween::NewSequence()
//       .Append(DOMove(t, entrance, 2.0f))
//       .Append(DOMove(t, slideTop, 0.3f).OnComplete([this] { SetState(2); }))
//       .AppendCallback([this] { CustomerDone(); })
//       .OnComplete([this] { RideEnd(); });
//
// Tweens placed in a sequence are stepped by it: their delay shifts them on its timeline,
// their loops repeat inside it, and their own ease, callbacks and start-value capture work
// as they would alone; Kill, Pause and SetUpdate belong to the sequence.
#include <memory>

#include "engine/tween/handle_base.h"
#include "engine/tween/sequence_tween.h"
#include "engine/tween/tween_handle.h"

namespace engine::tween {

class Sequence : public HandleBase<Sequence> {
 public:
  Sequence() = default;

  Sequence& Append(const TweenHandle& tween);  // after everything so far
  Sequence& Join(const TweenHandle& tween);    // with the last thing added
  Sequence& Insert(float time, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Tween::Callback callback);
  Sequence& InsertCallback(float time, Tween::Callback callback);

  operator TweenHandle() const { return TweenHandle(tween_.lock()); }

 private:
  friend Sequence NewSequence();
  explicit Sequence(const std::shared_ptr<SequenceTween>& sequence) : HandleBase(sequence) {}

  template <class F>
  Sequence& Build(F&& build);
};

// Makes an empty sequence in the current loop (an inert handle when there is none).
Sequence NewSequence();

}  // namespace engine::tween

/*
 * Passes building calls from the weak handle to the SequenceTween behind it. Once that tween is
 * gone they do nothing, and the chain can go on.
 */
#include "engine/tween/sequence.h"

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_pool.h"

namespace engine::tween {

// The cast relies on Sequence's constructors, which take a SequenceTween or leave the handle
// empty.
template <class F>
Sequence& Sequence::Build(F&& build) {
  if (auto tween = Live()) {
    build(static_cast<SequenceTween&>(*tween));
  }
  return *this;
}

// A handle whose tween is gone passes null, which SequenceTween refuses with a warning, leaving
// the timeline as it was.
Sequence& Sequence::Append(const TweenHandle& tween) {
  return Build([&](SequenceTween& s) { s.Append(tween.Live()); });
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  return Build([&](SequenceTween& s) { s.Join(tween.Live()); });
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
  return Build([&](SequenceTween& s) { s.Insert(time, tween.Live()); });
}

Sequence& Sequence::AppendInterval(float seconds) {
  return Build([&](SequenceTween& s) { s.AppendInterval(seconds); });
}

Sequence& Sequence::AppendCallback(Tween::Callback callback) {
  return Build([&](SequenceTween& s) { s.AppendCallback(std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float time, Tween::Callback callback) {
  return Build([&](SequenceTween& s) { s.InsertCallback(time, std::move(callback)); });
}

Sequence NewSequence() {
  TweenManager* manager = TweenManager::Current();
  if (!manager) {
    Log::Error("[Tween]", "a sequence needs a running engine loop");
    return {};
  }
  auto sequence = TweenPool::Make<SequenceTween>();
  // The returned handle is weak, so the manager gets the shared pointer first; without another
  // owner the tween would end on return.
  manager->Add(sequence);
  return Sequence(sequence);
}

}  // namespace engine::tween

#pragma once
// A timeline of tweens and callbacks. Tweens are placed one after another (Append), at the
// start of the last one (Join) or at a given time (Insert); callbacks at a point in time.
// When one step of the playhead covers several marks, it stops at each mark in turn, so
// callbacks and tween ends happen in timeline order and a tween that is skipped over is
// still brought to its end value before the next one captures its start. A sequence is
// locked when it first runs; what is added later is refused and logged.
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::tween {

class SequenceTween final : public Tween {
 public:
  SequenceTween();

  // Each returns false, changing nothing, when the sequence is locked or the tween cannot
  // be adopted (already running, inside another sequence, endless, or an ancestor).
  bool Append(const std::shared_ptr<Tween>& tween);
  bool Join(const std::shared_ptr<Tween>& tween);
  bool Insert(double time, const std::shared_ptr<Tween>& tween);
  bool AppendInterval(double seconds);
  bool AppendCallback(Callback callback);
  bool InsertCallback(double time, Callback callback);

 private:
  struct Item {
    double start;
    double end;
    std::shared_ptr<Tween> tween;  // or, without one, a callback at `start`
    Callback callback;
  };

  bool Accepts(const std::shared_ptr<Tween>& tween) const;
  bool Unlocked() const;
  void Place(double start, const std::shared_ptr<Tween>& tween);
  void Lock();
  void CollectTargets(std::vector<const Object*>& seen, SequenceTween& root) const;

  void Startup() override;
  void Render(double from, double to, bool notify) override;
  void OnDeath() override;
  // Brings every item to the playhead at `to`; false when a callback ended the sequence.
  bool StepItems(double from, double to, bool forward, bool notify);
  bool StepItem(const Item& item, double from, double to, bool forward, bool notify);
  void StepChild(const Item& item, double to, bool notify);

  std::vector<Item> items_;
  std::vector<double> marks_;  // every item's start and end, ascending
  size_t open_ = 0;            // playing forwards, the items before this one are over
  double lastStart_ = 0.0;
  bool locked_ = false;
};

}  // namespace engine::tween

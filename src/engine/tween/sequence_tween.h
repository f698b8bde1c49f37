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
  void AddItem(Item item);
  void Lock();
  // Watches every object the tweens inside move, each once; false when one is gone already.
  bool WatchTargets(SequenceTween& root) const;
  bool Watch(const Tween& child);

  void Startup() override;
  void Render(double from, double to, bool notify) override;
  void OnDeath() override;
  double CoastLimit() const override;
  // Brings every item to the playhead at `to`; false when a callback ended the sequence.
  bool StepItems(double from, double to, bool forward, bool notify);
  bool StepItem(const Item& item, double from, double to, bool forward, bool notify);
  void StepChild(double start, double end, Tween& child, double to, bool notify);
  // Remembers the stretch between the marks around `next` and its one open tween, if any.
  void KeepStretch(size_t next);

  std::vector<Item> items_;
  // A ride moves one object: its watch needs no allocation; any further ones are kept aside.
  LifeWatch firstWatch_;
  std::vector<std::unique_ptr<LifeWatch>> moreWatches_;
  std::vector<double> marks_;  // every item's start and end, ascending
  size_t open_ = 0;            // playing forwards, the items before this one are over
  // Between two marks the same tweens are open and no callback is due; in a ride that is one
  // tween at a time. A forward step inside such a stretch goes straight to that tween, without
  // looking at the marks or the items.
  struct Stretch {
    size_t next = 0;  // the index of the mark that ends it; 0 while none is kept
    double low = 0.0;
    double high = 0.0;
    double start = 0.0;  // the span of its one open tween on the timeline
    double end = 0.0;
    Tween* solo = nullptr;    // null when none or several are open
    bool soloCoasts = false;  // the solo has no marks of its own inside the stretch
  };
  Stretch stretch_;
  double lastStart_ = 0.0;
  bool locked_ = false;
};

}  // namespace engine::tween

#include "engine/tween/sequence_tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tween_manager.h"

namespace engine::tween {
namespace {
constexpr const char* kTag = "[Tween]";
// Room made for the items at the first one: a ride has six, and growing one by one would
// move them three times.
constexpr size_t kUsualItems = 8;
}  // namespace

SequenceTween::SequenceTween() : Tween(0.0, Ease::Linear) {}

bool SequenceTween::Append(const std::shared_ptr<Tween>& tween) {
  if (!Unlocked() || !Accepts(tween)) {
    return false;
  }
  Place(duration_, tween);
  return true;
}

bool SequenceTween::Join(const std::shared_ptr<Tween>& tween) {
  if (!Unlocked() || !Accepts(tween)) {
    return false;
  }
  Place(lastStart_, tween);
  return true;
}

bool SequenceTween::Insert(double time, const std::shared_ptr<Tween>& tween) {
  if (!Unlocked() || !Accepts(tween)) {
    return false;
  }
  Place(std::max(0.0, time), tween);
  return true;
}

bool SequenceTween::AppendInterval(double seconds) {
  if (!Unlocked()) {
    return false;
  }
  lastStart_ = duration_;
  duration_ += std::max(0.0, seconds);
  return true;
}

bool SequenceTween::AppendCallback(Callback callback) {
  return InsertCallback(duration_, std::move(callback));
}

bool SequenceTween::InsertCallback(double time, Callback callback) {
  if (!Unlocked() || !callback) {
    return false;
  }
  time = std::max(0.0, time);
  AddItem({time, time, nullptr, std::move(callback)});
  lastStart_ = time;
  duration_ = std::max(duration_, time);
  return true;
}

void SequenceTween::AddItem(Item item) {
  if (items_.empty()) {
    items_.reserve(kUsualItems);
  }
  items_.push_back(std::move(item));
}

bool SequenceTween::Unlocked() const {
  if (locked_ || started_ || dead_) {
    Log::Warning(kTag, "a sequence cannot change once it has started");
    return false;
  }
  return true;
}

bool SequenceTween::Accepts(const std::shared_ptr<Tween>& tween) const {
  if (!tween || tween->started_ || tween->parent_ || tween->dead_) {
    Log::Warning(kTag, "a tween joins one sequence, before it has started");
    return false;
  }
  if (tween->loops_ < 0) {
    Log::Warning(kTag, "an endless tween cannot be part of a sequence");
    return false;
  }
  for (const Tween* up = this; up; up = up->parent_) {
    if (up == tween.get()) {
      Log::Warning(kTag, "a sequence cannot contain itself");
      return false;
    }
  }
  return true;
}

void SequenceTween::Place(double start, const std::shared_ptr<Tween>& tween) {
  TweenManager::Leaving(*tween);
  tween->parent_ = this;
  double end = start + tween->delay_ + tween->FullDuration();
  AddItem({start, end, tween, nullptr});
  lastStart_ = start;
  duration_ = std::max(duration_, end);
}

void SequenceTween::Lock() {
  if (locked_) {
    return;
  }
  locked_ = true;
  auto earlier = [](const Item& a, const Item& b) { return a.start < b.start; };
  if (!std::is_sorted(items_.begin(), items_.end(), earlier)) {  // as Append leaves them
    std::stable_sort(items_.begin(), items_.end(), earlier);
  }
  marks_.reserve(2 * items_.size());
  for (const Item& item : items_) {
    marks_.push_back(item.start);
    marks_.push_back(item.end);
    if (auto* nested = dynamic_cast<SequenceTween*>(item.tween.get())) {
      nested->Lock();
    }
  }
  std::sort(marks_.begin(), marks_.end());
  marks_.erase(std::unique(marks_.begin(), marks_.end()), marks_.end());
}

bool SequenceTween::WatchTargets(SequenceTween& root) const {
  for (const Item& item : items_) {
    if (!item.tween) {
      continue;
    }
    const Tween& child = *item.tween;
    if (child.target_ && !root.Watch(child)) {
      return false;
    }
    auto* nested = dynamic_cast<const SequenceTween*>(&child);
    if (nested && !nested->WatchTargets(root)) {
      return false;
    }
  }
  return true;
}

bool SequenceTween::Watch(const Tween& child) {
  if (child.targetGone_) {
    watchedGone_ = true;
    return false;
  }
  const Object* target = child.target_;
  if (firstWatch_.object() == target) {
    return true;
  }
  for (const auto& watch : moreWatches_) {
    if (watch->object() == target) {
      return true;
    }
  }
  LifeWatch* watch = &firstWatch_;
  if (firstWatch_.object()) {
    watch = moreWatches_.emplace_back(std::make_unique<LifeWatch>()).get();
  }
  watch->Watch(target, &watchedGone_);
  return true;
}

void SequenceTween::Startup() {
  Lock();
  // The sequence lives as long as every object its tweens move; if one is gone already, it
  // ends before any of them touches it.
  if (!parent_ && !WatchTargets(*this)) {
    Die(true);
  }
}

void SequenceTween::Render(double from, double to, bool notify) {
  double position = from == kEntering ? -1.0 : from * duration_;
  double target = to * duration_;
  bool forward = target >= position;
  if (forward && stretch_.solo && stretch_.low <= position + timeline::kEpsilon &&
      !timeline::Reached(target, stretch_.high)) {
    // No mark is met on the way and one tween is open: the general path below would step
    // exactly that tween.
    if (position != target) {
      StepChild(stretch_.start, stretch_.end, *stretch_.solo, target, notify);
    }
    return;
  }
  // Stop at every mark on the way, in the order the playhead meets them.
  if (forward) {
    auto mark = std::upper_bound(marks_.begin(), marks_.end(), position + timeline::kEpsilon);
    for (; mark != marks_.end() && timeline::Reached(target, *mark); ++mark) {
      if (!StepItems(position, *mark, true, notify)) {
        return;
      }
      position = *mark;
    }
    KeepStretch(mark - marks_.begin());
  } else {
    auto mark = std::lower_bound(marks_.begin(), marks_.end(), position - timeline::kEpsilon);
    while (mark != marks_.begin() && timeline::ReachedBack(target, *(mark - 1))) {
      --mark;
      if (!StepItems(position, *mark, false, notify)) {
        return;
      }
      position = *mark;
    }
  }
  if (position != target) {
    StepItems(position, target, forward, notify);
  }
}

void SequenceTween::KeepStretch(size_t next) {
  if (next == stretch_.next || next == 0 || next >= marks_.size()) {
    return;
  }
  // Ends and starts are marks, so the tweens open between marks[next - 1] and marks[next]
  // are those starting at or before the one and ending at or after the other.
  stretch_ = {next, marks_[next - 1], marks_[next], 0.0, 0.0, nullptr, false};
  int open = 0;
  for (const Item& item : items_) {
    if (item.tween && item.start <= stretch_.low && item.end >= stretch_.high) {
      ++open;
      stretch_.start = item.start;
      stretch_.end = item.end;
      stretch_.solo = item.tween.get();
    }
  }
  if (open != 1) {
    stretch_.solo = nullptr;
  }
  const Tween* solo = stretch_.solo;
  stretch_.soloCoasts = solo && solo->loops_ == 1 && !dynamic_cast<const SequenceTween*>(solo);
}

double SequenceTween::CoastLimit() const {
  // Inside a stretch nothing but its one open tween's values change, unless that tween has
  // yet to start (a delay), reports every step, or the sequence's own time is eased.
  const Tween* solo = stretch_.solo;
  if (!solo || !stretch_.soloCoasts || !solo->started_ || solo->UpdatesEachStep() || loops_ != 1 ||
      ease_ != Ease::Linear || curve_ || UpdatesEachStep()) {
    return kNoCoast;
  }
  double shown = fraction_ * duration_;
  if (stretch_.low > shown + timeline::kEpsilon || timeline::Reached(shown, stretch_.high)) {
    return kNoCoast;  // the playhead is not inside the stretch kept
  }
  return CoastShortOf(stretch_.high);
}

bool SequenceTween::StepItems(double from, double to, bool forward, bool notify) {
  if (!forward) {
    open_ = 0;  // the cursor below only ever moves forwards
    // Backwards, later items go first, so the earliest tween's start value is shown last.
    for (size_t k = items_.size(); k-- > 0;) {
      if (!StepItem(items_[k], from, to, false, notify)) {
        return false;
      }
    }
    return true;
  }
  // Items are sorted by start: those before `open_` are over, and once one is not reached
  // yet no later one is. A ride of twenty moves looks at two or three of them per frame.
  while (open_ < items_.size() && timeline::Reached(from, items_[open_].end)) {
    ++open_;
  }
  for (size_t k = open_; k < items_.size() && timeline::Reached(to, items_[k].start); ++k) {
    if (!StepItem(items_[k], from, to, true, notify)) {
      return false;
    }
  }
  return true;
}

bool SequenceTween::StepItem(const Item& item, double from, double to, bool forward, bool notify) {
  if (!item.tween) {
    bool crossed = forward ? timeline::CrossedForward(from, to, item.start)
                           : timeline::CrossedBackward(from, to, item.start);
    if (notify && crossed) {
      item.callback();
    }
  } else if (forward ? !timeline::Reached(from, item.end)
                     : !timeline::ReachedBack(from, item.start) &&
                           timeline::ReachedBack(to, item.end)) {
    StepChild(item.start, item.end, *item.tween, to, notify);  // the move overlaps its span
  }
  return !dead_;
}

void SequenceTween::StepChild(double start, double end, Tween& child, double to, bool notify) {
  if (child.dead_) {
    return;
  }
  double local = timeline::Reached(to, end) ? end - start : to - start;
  double childTime = local - child.delay_;
  if (!child.started_ && !timeline::Reached(childTime, 0.0)) {
    return;  // not reached yet
  }
  childTime = std::clamp(childTime, 0.0, child.FullDuration());
  if (child.started_ && childTime == child.elapsed_) {
    return;
  }
  child.GoTo(childTime, notify);
}

void SequenceTween::OnDeath() {
  for (const Item& item : items_) {
    if (item.tween) {
      item.tween->Die(true);
    }
  }
}

}  // namespace engine::tween

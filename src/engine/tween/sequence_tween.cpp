#include "engine/tween/sequence_tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/timeline.h"

namespace engine::tween {
namespace {
constexpr const char* kTag = "[Tween]";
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
  items_.push_back({time, time, nullptr, std::move(callback)});
  lastStart_ = time;
  duration_ = std::max(duration_, time);
  return true;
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
  tween->parent_ = this;
  double end = start + tween->delay_ + tween->FullDuration();
  items_.push_back({start, end, tween, nullptr});
  lastStart_ = start;
  duration_ = std::max(duration_, end);
}

void SequenceTween::Lock() {
  if (locked_) {
    return;
  }
  locked_ = true;
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return a.start < b.start; });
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

void SequenceTween::CollectTargets(std::vector<const Object*>& seen, SequenceTween& root) const {
  for (const Item& item : items_) {
    if (!item.tween) {
      continue;
    }
    const Tween& child = *item.tween;
    if (child.target_ && std::find(seen.begin(), seen.end(), child.target_) == seen.end()) {
      seen.push_back(child.target_);
      root.Extra().watched.push_back(child.life_);
    }
    if (auto* nested = dynamic_cast<const SequenceTween*>(&child)) {
      nested->CollectTargets(seen, root);
    }
  }
}

void SequenceTween::Startup() {
  Lock();
  if (!parent_) {
    // The sequence lives as long as every object its tweens move.
    std::vector<const Object*> seen;
    CollectTargets(seen, *this);
  }
}

void SequenceTween::Render(double from, double to, bool notify) {
  double position = from == kEntering ? -1.0 : from * duration_;
  double target = to * duration_;
  bool forward = target >= position;
  // Stop at every mark on the way, in the order the playhead meets them.
  if (forward) {
    auto mark = std::upper_bound(marks_.begin(), marks_.end(), position + timeline::kEpsilon);
    for (; mark != marks_.end() && timeline::Reached(target, *mark); ++mark) {
      if (!StepItems(position, *mark, true, notify)) {
        return;
      }
      position = *mark;
    }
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
    StepChild(item, to, notify);  // the move overlaps the tween's span
  }
  return !dead_;
}

void SequenceTween::StepChild(const Item& item, double to, bool notify) {
  Tween& child = *item.tween;
  if (child.dead_) {
    return;
  }
  double local = timeline::Reached(to, item.end) ? item.end - item.start : to - item.start;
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

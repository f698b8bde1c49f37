/*
 * Keeps named calls with their due times and runs the due ones in Step. Cancelling only sets a
 * flag, because a call may cancel or schedule others while Step walks the list by index; flagged
 * entries are erased at its end.
 */
#include "engine/core/scheduler.h"

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-6;
}

void Scheduler::Schedule(Component* owner, const std::string& method, float delay, float rate,
                         std::function<void()> call) {
  entries_.push_back({owner, Ref<Component>(owner), method, Time::time + delay,
                      static_cast<double>(rate), std::move(call)});
}

void Scheduler::Cancel(const Component* owner, const std::string& method) {
  for (Entry& entry : entries_) {
    if (entry.owner == owner && entry.method == method) {
      entry.cancelled = true;
    }
  }
}

void Scheduler::CancelAll(const Component* owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == owner) {
      entry.cancelled = true;
    }
  }
}

bool Scheduler::IsScheduled(const Component* owner, const std::string& method) const {
  for (const Entry& entry : entries_) {
    if (!entry.cancelled && entry.owner == owner && entry.method == method) {
      return true;
    }
  }
  return false;
}

void Scheduler::Step() {
  // Entries added by a call lie past this count and wait for the next Step, even with zero delay.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    while (!entries_[i].cancelled && entries_[i].ownerRef &&
           Time::time + kTimeEpsilon >= entries_[i].due) {
      // Copy the call: it may schedule more calls and move the vector.
      std::function<void()> call = entries_[i].call;
      if (entries_[i].rate > 0.0) {
        // Stepping from the old due time keeps the rhythm: due at 1.0 with rate 0.5, a step at
        // time 2.1 calls three times and leaves 2.5.
        entries_[i].due += entries_[i].rate;
      } else {
        // Flagged before the call, so the call may schedule the same name again.
        entries_[i].cancelled = true;
      }
      call();
    }
    if (!entries_[i].ownerRef) {
      entries_[i].cancelled = true;
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine

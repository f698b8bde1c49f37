/*
 * Keeps one entry for each started routine and resumes the innermost nested coroutine of an entry
 * when its wait is over. Running code may start or stop routines, so while depth_ is above zero
 * entries keep their place in the list and at most lose their frame; Compact erases the empty ones
 * once no loop or resume is active. Step serves the time, frame and predicate waits, and
 * EndOfFrame the waits for drawing.
 */
#include "engine/core/routine_runner.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Absorbs the rounding of summed float frame times, so a two-second wait at 30 frames a
// second resumes on frame 60, not 61.
constexpr double kTimeEpsilon = 1e-6;

Routine::Handle Innermost(Routine::Handle h) {
  while (h.promise().child) {
    h = h.promise().child;
  }
  return h;
}

}  // namespace

RoutineRunner::~RoutineRunner() {
  for (Entry& entry : entries_) {
    if (entry.root) {
      entry.root.destroy();
    }
  }
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
  Routine::Handle root = routine.Release();
  if (!root) {
    return {};
  }
  uint64_t id = nextId_++;
  entries_.push_back({id, owner, Ref<Component>(owner), root});
  Resume(entries_.back());
  return RoutineHandle{id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
  for (Entry& entry : entries_) {
    if (entry.id == handle.id) {
      // A routine that stops itself is still running, so Finish leaves its frame alone and Resume
      // destroys it at the next suspension.
      entry.stopped = true;
      Finish(entry);
    }
  }
}

void RoutineRunner::StopAll(const Component* owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == owner) {
      entry.stopped = true;
      Finish(entry);
    }
  }
}

bool RoutineRunner::IsDue(const Routine::promise_type& waiting) {
  switch (waiting.wait) {
    case Routine::WaitKind::Scaled:
      return Time::time + kTimeEpsilon >= waiting.until;
    case Routine::WaitKind::Realtime:
      return Time::realtimeSinceStartup + kTimeEpsilon >= waiting.until;
    case Routine::WaitKind::NextFrame:
      // A wait begun in frame 10 is first due in frame 11, even if Step runs again in frame 10.
      return Time::frameCount > waiting.frame;
    case Routine::WaitKind::Until:
      return waiting.predicate();
    default:
      // EndOfFrame waits land here, because only RoutineRunner::EndOfFrame resumes them.
      return false;
  }
}

void RoutineRunner::Step() {
  ++depth_;
  // Routines started during the step begin their waits now; they are looked at next frame.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (!entry.root || entry.stopped) {
      continue;
    }
    if (!entry.ownerRef) {
      entry.stopped = true;
      Finish(entry);
      continue;
    }
    if (IsDue(Innermost(entry.root).promise())) {
      // Indexes again because the predicate may have started a routine and moved the vector.
      Resume(entries_[i]);
    }
  }
  --depth_;
  Compact();
}

void RoutineRunner::EndOfFrame() {
  ++depth_;
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (entry.root && !entry.stopped && entry.ownerRef &&
        Innermost(entry.root).promise().wait == Routine::WaitKind::EndOfFrame) {
      Resume(entry);
    }
  }
  --depth_;
  Compact();
}

size_t RoutineRunner::Count() const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return e.root && !e.stopped; });
}

void RoutineRunner::Resume(Entry& entry) {
  // The vector may grow while the routine runs, so find the entry again by id afterwards.
  uint64_t id = entry.id;
  Routine::Handle root = entry.root;
  entry.running = true;
  // Holds off Compact, so the lookup by id below still finds this entry.
  ++depth_;
  Innermost(root).resume();
  --depth_;
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  it->running = false;
  if (root.done() || it->stopped) {
    // An error nobody caught in the nested routines has climbed to the root through await_resume.
    // The root has no awaiter, so it is logged here.
    if (root.done() && root.promise().error) {
      try {
        std::rethrow_exception(root.promise().error);
      } catch (const std::exception& e) {
        Log::Error("[Routine]", std::string("routine failed: ") + e.what());
      } catch (...) {
        Log::Error("[Routine]", "routine failed");
      }
    }
    it->stopped = true;
    Finish(*it);
  }
  if (depth_ == 0) {
    Compact();
  }
}

void RoutineRunner::Finish(Entry& entry) {
  if (entry.running || !entry.root) {
    return;
  }
  // Destroying the root's frame also destroys the Routine objects living in it, and with them the
  // nested frames.
  entry.root.destroy();
  entry.root = {};
}

void RoutineRunner::Compact() {
  if (depth_ > 0) {
    return;
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.root; });
}

}  // namespace engine

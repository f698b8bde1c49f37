#pragma once
// Drives every running routine: resumes each one whose wait is over, once per frame in the
// routine step, and the end-of-frame waits after drawing.
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  ~RoutineRunner();

  // Runs the routine at once up to its first wait, then keeps it until it ends.
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);

  void Step();        // the per-frame routine step
  void EndOfFrame();  // after the frame has been drawn
  size_t Count() const;

 private:
  struct Entry {
    uint64_t id;
    const Component* owner;
    Ref<Component> ownerRef;
    Routine::Handle root;
    bool running = false;
    bool stopped = false;
  };

  void Resume(Entry& entry);
  void Finish(Entry& entry);
  void Compact();
  static bool IsDue(const Routine::promise_type& waiting);

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine

#pragma once
// Calls scheduled by name on scaled game time: Invoke once after a delay, or repeatedly at
// a rate. A repeating call that falls due several times in one long frame runs that many
// times, so its count over time does not depend on the frame rate.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;

class Scheduler {
 public:
  void Schedule(Component* owner, const std::string& method, float delay, float rate,
                std::function<void()> call);
  void Cancel(const Component* owner, const std::string& method);
  void CancelAll(const Component* owner);
  bool IsScheduled(const Component* owner, const std::string& method) const;
  void Step();

 private:
  struct Entry {
    const Component* owner;
    Ref<Component> ownerRef;
    std::string method;
    double due;
    double rate;  // <= 0 for a single call
    std::function<void()> call;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine

#pragma once
// Whether the speed round booster (the round-booster manager's booster at index 0) is
// running. The tap boost picks its time scale by it. The round-booster manager installs the
// answer with SetSource when it starts; until something does, the speed booster counts as
// off, so the park runs normally without the boosters.
#include <functional>
#include <utility>

class SpeedBoosterQuery {
 public:
  using Source = std::function<bool()>;

  // An empty source removes the answer again.
  static void SetSource(Source source) { source_ = std::move(source); }
  static bool IsActive() { return source_ && source_(); }

 private:
  static inline Source source_;
};

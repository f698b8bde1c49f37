#pragma once
// The game's random numbers. The same seed gives the same numbers on every machine and build:
// the generator is std::mt19937, whose output the standard fixes, and the mapping to ranges is
// done here rather than by the implementation-defined std distributions. Every random choice
// of the game draws from here, so a run seeded once at its start (`--seed`) replays exactly.
// Draw on the main thread only: a stream shared with other threads could not replay, so it
// is not locked (particles alone draw thousands of times a second).
#include <cstdint>

namespace engine {

class Random {
 public:
  // Restarts the sequence. Until it is called the sequence is seeded from the system.
  static void InitState(int seed);

  // An integer in [min, maxExclusive); `min` when the range is empty.
  static int Range(int min, int maxExclusive);
  // A float uniformly between the two bounds, both included, in either order.
  static float Range(float min, float maxInclusive);
  // A float uniformly in [0, 1], both ends included.
  static float value();

 private:
  // A uniform integer in [0, count), count ≥ 1, without modulo bias.
  static uint64_t Below(uint64_t count);
};

}  // namespace engine

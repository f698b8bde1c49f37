#include "engine/core/random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

// value() draws from this many evenly spaced points, 0 and 1 among them; 2^24 steps keep
// every point exactly representable as a float.
constexpr uint64_t kUnitSteps = uint64_t{1} << 24;

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void Random::InitState(int seed) {
  Generator().seed(static_cast<uint32_t>(seed));
}

uint64_t Random::Below(uint64_t count) {
  constexpr uint64_t kOutcomes = uint64_t{1} << 32;
  // Draws at or above the largest multiple of `count` would favour small results: redraw.
  const uint64_t limit = kOutcomes - kOutcomes % count;
  uint64_t draw;
  do {
    draw = Generator()();
  } while (draw >= limit);
  return draw % count;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) {
    return min;
  }
  auto span = static_cast<uint64_t>(int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

float Random::Range(float min, float maxInclusive) {
  double t = value();
  auto result = static_cast<float>(min + (double{maxInclusive} - min) * t);
  return std::clamp(result, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float Random::value() {
  return static_cast<float>(Below(kUnitSteps + 1)) / static_cast<float>(kUnitSteps);
}

}  // namespace engine

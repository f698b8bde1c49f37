#pragma once
// A small random source of its own seed, whose sequence is the same with every compiler and
// library (the standard distributions are not): one seed always makes the same catalogue
// (tools/levelgen) and the same pack background, and drawing from it never disturbs the
// game's shared random sequence (engine::Random).
#include <cstdint>
#include <utility>
#include <vector>

namespace Lexigrid {

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}

  // splitmix64
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 ≤ n < bound (bound > 0); the tiny modulo bias does not matter for content.
  int Below(int bound) { return static_cast<int>(Next() % static_cast<uint64_t>(bound)); }
  double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[static_cast<size_t>(Below(static_cast<int>(i)))]);
    }
  }

 private:
  uint64_t state_;
};

}  // namespace Lexigrid

#pragma once
// How many of each letter a–z a word holds, to tell which words a wheel can spell: a word
// spells from the wheel when it needs no letter more often than the wheel has it.
#include <array>
#include <string_view>

namespace Lexigrid {

struct LetterCounts {
  std::array<int, 26> count{};

  // Letters outside a–z / A–Z make the counts invalid (`valid` false).
  explicit LetterCounts(std::string_view word) {
    for (char c : word) {
      const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
      if (lower < 'a' || lower > 'z') {
        valid = false;
        return;
      }
      ++count[static_cast<size_t>(lower - 'a')];
    }
  }

  bool SpellsFrom(const LetterCounts& wheel) const {
    if (!valid || !wheel.valid) {
      return false;
    }
    for (size_t i = 0; i < count.size(); ++i) {
      if (count[i] > wheel.count[i]) {
        return false;
      }
    }
    return true;
  }

  bool valid = true;
};

}  // namespace Lexigrid

/*
 * Groups UTF-8 bytes into letters by appending each continuation byte to the letter before it.
 */
#include "puzzle/utilities/letters.h"

namespace Lexigrid {

std::vector<std::string> SplitLetters(std::string_view word) {
  std::vector<std::string> letters;
  for (char c : word) {
    // Continuation bytes have 10 as their top two bits: é is C3 A9, and A9 & C0 is 80, so both
    // bytes form one letter.
    const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (continuation && !letters.empty()) {
      letters.back() += c;
    } else {
      letters.emplace_back(1, c);
    }
  }
  return letters;
}

}  // namespace Lexigrid

#pragma once
// A word's letters one by one, as the wheel and the board show them: a letter written in
// several UTF-8 bytes is kept whole, so a level with accented letters puts each on its own
// tile.
#include <string>
#include <string_view>
#include <vector>

namespace Lexigrid {

std::vector<std::string> SplitLetters(std::string_view word);

}  // namespace Lexigrid

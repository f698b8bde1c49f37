#pragma once
// Text helpers for the word lists: lines, trimming, case.
#include <string>
#include <string_view>
#include <vector>

namespace Lexigrid {

// Lines split at line feeds, carriage returns removed; a last empty line is dropped.
std::vector<std::string> SplitLines(std::string_view text);
std::string Trim(std::string_view text);
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
// Only a–z, and between `minLength` and `maxLength` letters long.
bool IsPlainWord(std::string_view word, size_t minLength, size_t maxLength);

}  // namespace Lexigrid

#pragma once
// The short definitions of the catalogue's words (content/puzzle/definitions.json, written by
// the level tool): one JSON object, upper-case word → text. Read as a pure function of the
// text; anything that is not an object of texts gives no definitions (entries that are not
// texts are skipped), so a damaged file only loses what it cannot say.
//
//   WordDefinitions definitions = ReadWordDefinitions(fileText);
//   const std::string* text = Find(definitions, "tea");   // "a beverage ..."
#include <map>
#include <string>
#include <string_view>

namespace Lexigrid {

using WordDefinitions = std::map<std::string, std::string, std::less<>>;

WordDefinitions ReadWordDefinitions(std::string_view text);
// The definition of `word` in any letter case, or null.
const std::string* FindDefinition(const WordDefinitions& definitions, std::string_view word);

}  // namespace Lexigrid

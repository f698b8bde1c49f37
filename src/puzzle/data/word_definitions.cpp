/*
 * Turns JSON text into a sorted map of definitions and looks words up in it by their upper-case
 * form, so a lookup can only hit keys stored in upper case.
 */
#include "puzzle/data/word_definitions.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Lexigrid {

WordDefinitions ReadWordDefinitions(std::string_view text) {
  WordDefinitions definitions;
  // The false argument turns parse exceptions off: malformed text gives a discarded value, which
  // is not an object and so ends in the empty map.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    return definitions;
  }
  for (const auto& [word, definition] : json.items()) {
    if (definition.is_string() && !word.empty()) {
      definitions.emplace(word, definition.get<std::string>());
    }
  }
  return definitions;
}

const std::string* FindDefinition(const WordDefinitions& definitions, std::string_view word) {
  std::string upper(word);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const auto it = definitions.find(upper);
  // The pointer leads into the map itself and lasts only as long as that entry does.
  return it != definitions.end() ? &it->second : nullptr;
}

}  // namespace Lexigrid

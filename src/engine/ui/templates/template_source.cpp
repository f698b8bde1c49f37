/*
 * Checks a template's size and nesting before handing its bytes to the JSON parser, then requires
 * the root to be an object. Failures come back as text in the result, with the file name in front.
 */
#include "engine/ui/templates/template_source.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr int kMaxNesting = 96;

// How deeply arrays and objects nest, strings skipped: refused before parsing, so no part of
// the JSON library ever walks a pathologically deep document.
int NestingDepth(std::string_view bytes) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (inString) {
      // Skips the character after a backslash, so an escaped quote does not end the string and
      // brackets after it stay uncounted.
      i += c == '\\' ? 1 : 0;
      inString = c != '"';
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // {"a": [1]} reaches a depth of 2.
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

TemplateSource::Result TemplateSource::Parse(std::string_view bytes, std::string file) {
  Result result;
  result.source.file = std::move(file);
  // The parameter has been moved from by now, so messages take the name from the result.
  const std::string& name = result.source.file;
  if (bytes.size() > kMaxBytes) {
    result.error = name + ": is larger than 1 MiB";
    return result;
  }
  if (NestingDepth(bytes) > kMaxNesting) {
    result.error = name + ": nests deeper than " + std::to_string(kMaxNesting) + " levels";
    return result;
  }
  try {
    result.source.root = nlohmann::json::parse(bytes);
  } catch (const nlohmann::json::parse_error& error) {
    result.error = name + ": bad JSON: " + error.what();
    return result;
  }
  if (!result.source.root.is_object()) {
    result.error = name + ": the root node must be a JSON object";
  }
  return result;
}

}  // namespace engine::ui

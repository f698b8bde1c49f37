/*
 * Adds optional reads for UI values on top of JsonFieldReader: an absent field leaves `out`
 * unchanged, and a malformed point or colour is reported through Fail.
 */
#include "engine/ui/templates/ui_field_reader.h"

#include "engine/render/color.h"

namespace engine::ui {

void UiFieldReader::Number(const char* name, float& out) {
  // This test is what makes the field optional.
  if (Has(name)) {
    Float(name, out);
  }
}

void UiFieldReader::Whole(const char* name, int& out) {
  if (Has(name)) {
    Int(name, out);
  }
}

void UiFieldReader::Flag(const char* name, bool& out) {
  OptionalBool(name, out);
}

void UiFieldReader::Text(const char* name, std::string& out) {
  OptionalString(name, out);
}

void UiFieldReader::Vec2(const char* name, glm::vec2& out) {
  const nlohmann::json* value = Optional(name);
  if (value == nullptr) {
    return;
  }
  if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
      !(*value)[1].is_number()) {
    Fail(name, "must be two numbers [x, y]");
    return;
  }
  // Reached only when both elements are numbers, so a bad pair such as [3, "x"] leaves the default
  // whole instead of changing x alone.
  out = {(*value)[0].get<float>(), (*value)[1].get<float>()};
}

void UiFieldReader::HexColor(const char* name, glm::vec4& out) {
  std::string text;
  Text(name, text);
  // An absent field leaves `text` empty, which skips the parse and keeps the caller's colour.
  if (!text.empty() && !render::ParseHexColor(text, out)) {
    Fail(name, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + text + "\"");
  }
}

}  // namespace engine::ui

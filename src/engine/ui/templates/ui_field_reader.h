#pragma once
// The JSON field reader with the value kinds UI files use: points and sizes as [x, y],
// colours as "#RRGGBB" or "#RRGGBBAA", names chosen from a fixed list. Every read is
// optional — a field left out keeps the value already in `out`, so defaults live in the
// structures read into — and the first problem is kept, as JsonFieldReader does.
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/json_field_reader.h"

namespace engine::ui {

class UiFieldReader : public JsonFieldReader {
 public:
  using JsonFieldReader::JsonFieldReader;

  void Number(const char* name, float& out);
  void Whole(const char* name, int& out);
  void Flag(const char* name, bool& out);
  void Text(const char* name, std::string& out);
  void Vec2(const char* name, glm::vec2& out);
  void HexColor(const char* name, glm::vec4& out);
  // A string naming one value of an enumeration; `parse` gives nothing for unknown names.
  template <class E, class Parse>
  void Choice(const char* name, E& out, Parse&& parse, const char* what) {
    std::string text;
    Text(name, text);
    if (!text.empty()) {
      if (std::optional<E> value = parse(text)) {
        out = *value;
      } else {
        Fail(name, "is not a known " + std::string(what) + ": \"" + text + "\"");
      }
    }
  }
  // The raw field, marked as read (null when absent).
  const nlohmann::json* Raw(const char* name) { return Optional(name); }
};

}  // namespace engine::ui

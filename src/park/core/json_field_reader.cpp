/*
 * Extends the engine's field reader with arrays of exactly three 32-bit whole numbers, reporting a
 * wrong shape or element through Fail under the field's name.
 */
#include "park/core/json_field_reader.h"

#include <utility>

JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string file, std::string path,
                                 std::string& error)
    : engine::JsonFieldReader(object, std::move(file), std::move(path), error,
                              "is not a known field") {}

void JsonFieldReader::Int32Triple(const char* name, std::array<int32_t, 3>& out) {
  const nlohmann::json* value = Field(name, "an array of three whole numbers");
  if (value == nullptr) {
    return;
  }
  if (!value->is_array() || value->size() != out.size()) {
    Fail(name, "must be an array of exactly three whole numbers");
    return;
  }
  // Elements are stored as they pass, so [1, 2, "x"] fails at the third with the first two already
  // in out.
  for (size_t i = 0; i < out.size(); ++i) {
    const nlohmann::json& element = (*value)[i];
    if (!IsInt32(element)) {
      Fail(name, "must be an array of exactly three whole numbers that fit in 32 bits");
      return;
    }
    out[i] = element.get<int32_t>();
  }
}

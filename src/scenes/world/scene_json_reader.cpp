/*
 * Adds checked numbers, points and colours to the engine's field reader. The public methods fetch
 * a field by name, then ReadNumbers or ReadColor checks the value and stores it. A bad value is
 * reported through Fail and the method simply returns, so the code that reads a scene runs on
 * without testing each call and looks at the error at the end.
 */
#include "scenes/world/scene_json_reader.h"

#include <cmath>
#include <utility>

#include "engine/render/color.h"

namespace scenes {

SceneJsonReader::SceneJsonReader(const nlohmann::json& object, std::string file, std::string path,
                                 std::string& error)
    : engine::JsonFieldReader(object, std::move(file), std::move(path), error,
                              "is not a field this file knows (misspelt?)") {}

// `out` must have room for `count` floats. Values are stored as they pass, so a failure can leave
// the first ones changed: [1, 2, "x"] writes 1 and 2 before it fails.
bool SceneJsonReader::ReadNumbers(const char* name, const nlohmann::json& value, float* out,
                                  size_t count) {
  if (!value.is_array() || value.size() != count) {
    Fail(name, "must be an array of " + std::to_string(count) + " numbers");
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    // The type is tested first because get<double> throws on a value that is not a number.
    if (!value[i].is_number() || !std::isfinite(value[i].get<double>())) {
      Fail(name, "must be an array of " + std::to_string(count) + " numbers");
      return false;
    }
    // The limit itself is allowed, in both directions: -10000 passes and -10000.5 does not.
    if (std::fabs(value[i].get<double>()) > kMaxSceneNumber) {
      Fail(name, "holds a number beyond ±" + std::to_string(static_cast<int>(kMaxSceneNumber)) +
                     ", far outside any park");
      return false;
    }
    out[i] = value[i].get<float>();
  }
  return true;
}

bool SceneJsonReader::ReadColor(const char* name, const nlohmann::json& value, glm::vec4& out) {
  if (!value.is_string() || !engine::render::ParseHexColor(value.get<std::string>(), out)) {
    Fail(name, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return false;
  }
  return true;
}

void SceneJsonReader::Float(const char* name, float& out) {
  if (const nlohmann::json* value = Field(name, "a number")) {
    // Wrapping the value lets a lone number share the points' checks. An array in its place, such
    // as [3], becomes [[3]] and is refused.
    ReadNumbers(name, nlohmann::json::array({*value}), &out, 1);
  }
}

void SceneJsonReader::OptionalFloat(const char* name, float& out) {
  if (const nlohmann::json* value = Optional(name)) {
    ReadNumbers(name, nlohmann::json::array({*value}), &out, 1);
  }
}

void SceneJsonReader::Vec2(const char* name, glm::vec2& out) {
  if (const nlohmann::json* value = Field(name, "[x, z]")) {
    // The vector's components lie one after another in memory, so the address of x serves as an
    // array of two floats.
    ReadNumbers(name, *value, &out.x, 2);
  }
}

void SceneJsonReader::Vec3(const char* name, glm::vec3& out) {
  if (const nlohmann::json* value = Field(name, "[x, y, z]")) {
    ReadNumbers(name, *value, &out.x, 3);
  }
}

void SceneJsonReader::Color(const char* name, glm::vec4& out) {
  if (const nlohmann::json* value = Field(name, "a colour")) {
    ReadColor(name, *value, out);
  }
}

void SceneJsonReader::OptionalColor(const char* name, glm::vec4& out) {
  if (const nlohmann::json* value = Optional(name)) {
    ReadColor(name, *value, out);
  }
}

void SceneJsonReader::Colors(const char* name, std::vector<glm::vec4>& out) {
  const nlohmann::json* value = Field(name, "an array of colours");
  if (value == nullptr) {
    return;
  }
  // An empty list is refused here, so a successful read adds at least one colour. Points accepts
  // an empty one.
  if (!value->is_array() || value->empty()) {
    Fail(name, "must be a non-empty array of colours");
    return;
  }
  for (const nlohmann::json& element : *value) {
    // The colour is parsed into a local first, so a bad entry is never added; the good ones before
    // it stay in `out`.
    glm::vec4 color{1.0f};
    if (!ReadColor(name, element, color)) {
      return;
    }
    out.push_back(color);
  }
}

void SceneJsonReader::Points(const char* name, std::vector<glm::vec3>& out) {
  const nlohmann::json* value = Field(name, "an array of [x, y, z] points");
  if (value == nullptr) {
    return;
  }
  if (!value->is_array()) {
    Fail(name, "must be an array of [x, y, z] points");
    return;
  }
  // Checked before the loop, so a list that is too long stores nothing: 1024 points pass, 1025 do
  // not.
  if (value->size() > kMaxPoints) {
    Fail(name, "holds more than " + std::to_string(kMaxPoints) + " points");
    return;
  }
  for (const nlohmann::json& element : *value) {
    glm::vec3 point{0.0f};
    if (!ReadNumbers(name, element, &point.x, 3)) {
      return;
    }
    out.push_back(point);
  }
}

void SceneJsonReader::Object(const char* name, const ObjectReader& read) {
  // The base class is named because this method hides its template of the same name. The type
  // argument makes nested objects arrive as scene readers, with the scene's shapes available at
  // every depth.
  engine::JsonFieldReader::Object<SceneJsonReader>(name, read);
}

void SceneJsonReader::Objects(const char* name,
                              const std::function<void(SceneJsonReader&, size_t)>& read) {
  engine::JsonFieldReader::Objects<SceneJsonReader>(name, read);
}

void SceneJsonReader::Members(
    const char* name, const std::function<void(SceneJsonReader&, const std::string&)>& read) {
  engine::JsonFieldReader::Members<SceneJsonReader>(name, read);
}

}  // namespace scenes

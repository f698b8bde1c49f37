#include "scenes/world/scene_json_reader.h"

#include <cmath>
#include <limits>

#include "engine/render/color.h"

namespace scenes {

SceneJsonReader::SceneJsonReader(const nlohmann::json& object, const std::string& file,
                                 std::string path, std::string& error)
    : object_(object), file_(file), path_(std::move(path)), error_(error) {
  if (ok() && !object_.is_object()) {
    error_ = file_ + ": " + (path_.empty() ? "the file" : path_) + " must be a JSON object";
  }
}

bool SceneJsonReader::Has(const char* name) const {
  return object_.is_object() && object_.contains(name);
}

void SceneJsonReader::Fail(const std::string& name, const std::string& problem) {
  if (ok()) {
    error_ = file_ + ": " + (path_.empty() ? "" : path_ + ": ") + "\"" + name + "\" " + problem;
  }
}

const nlohmann::json* SceneJsonReader::Field(const char* name, const char* expected) {
  if (!ok()) {
    return nullptr;
  }
  read_.insert(name);
  const auto it = object_.find(name);
  if (it == object_.end()) {
    Fail(name, std::string("is missing (expected ") + expected + ")");
    return nullptr;
  }
  return &*it;
}

const nlohmann::json* SceneJsonReader::Optional(const char* name) {
  if (!ok()) {
    return nullptr;
  }
  read_.insert(name);
  const auto it = object_.find(name);
  return it == object_.end() ? nullptr : &*it;
}

bool SceneJsonReader::ReadNumbers(const char* name, const nlohmann::json& value, float* out,
                                  size_t count) {
  if (!value.is_array() || value.size() != count) {
    Fail(name, "must be an array of " + std::to_string(count) + " numbers");
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    if (!value[i].is_number() || !std::isfinite(value[i].get<double>())) {
      Fail(name, "must be an array of " + std::to_string(count) + " numbers");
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
    ReadNumbers(name, nlohmann::json::array({*value}), &out, 1);
  }
}

void SceneJsonReader::OptionalFloat(const char* name, float& out) {
  if (const nlohmann::json* value = Optional(name)) {
    ReadNumbers(name, nlohmann::json::array({*value}), &out, 1);
  }
}

void SceneJsonReader::Int(const char* name, int& out) {
  const nlohmann::json* value = Field(name, "a whole number");
  if (value == nullptr) {
    return;
  }
  if (!value->is_number_integer() || value->get<int64_t>() < std::numeric_limits<int>::min() ||
      value->get<int64_t>() > std::numeric_limits<int>::max()) {
    Fail(name, "must be a whole number");
    return;
  }
  out = value->get<int>();
}

void SceneJsonReader::String(const char* name, std::string& out) {
  const nlohmann::json* value = Field(name, "a string");
  if (value != nullptr && !value->is_string()) {
    Fail(name, "must be a string");
  } else if (value != nullptr) {
    out = value->get<std::string>();
  }
}

void SceneJsonReader::OptionalString(const char* name, std::string& out) {
  const nlohmann::json* value = Optional(name);
  if (value != nullptr && !value->is_string()) {
    Fail(name, "must be a string");
  } else if (value != nullptr) {
    out = value->get<std::string>();
  }
}

void SceneJsonReader::OptionalBool(const char* name, bool& out) {
  const nlohmann::json* value = Optional(name);
  if (value != nullptr && !value->is_boolean()) {
    Fail(name, "must be true or false");
  } else if (value != nullptr) {
    out = value->get<bool>();
  }
}

void SceneJsonReader::Vec2(const char* name, glm::vec2& out) {
  if (const nlohmann::json* value = Field(name, "[x, z]")) {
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
  if (!value->is_array() || value->empty()) {
    Fail(name, "must be a non-empty array of colours");
    return;
  }
  for (const nlohmann::json& element : *value) {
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
  for (const nlohmann::json& element : *value) {
    glm::vec3 point{0.0f};
    if (!ReadNumbers(name, element, &point.x, 3)) {
      return;
    }
    out.push_back(point);
  }
}

void SceneJsonReader::Nested(const nlohmann::json& value, const std::string& path,
                             const ObjectReader& read) {
  SceneJsonReader nested(value, file_, path, error_);
  if (nested.ok()) {
    read(nested);
    nested.RejectUnknownFields();
  }
}

void SceneJsonReader::Object(const char* name, const ObjectReader& read) {
  if (const nlohmann::json* value = Field(name, "an object")) {
    Nested(*value, (path_.empty() ? "" : path_ + ".") + name, read);
  }
}

void SceneJsonReader::Objects(const char* name,
                              const std::function<void(SceneJsonReader&, size_t)>& read) {
  const nlohmann::json* value = Field(name, "an array of objects");
  if (value == nullptr) {
    return;
  }
  if (!value->is_array()) {
    Fail(name, "must be an array of objects");
    return;
  }
  for (size_t i = 0; i < value->size() && ok(); ++i) {
    const std::string path =
        (path_.empty() ? "" : path_ + ".") + name + "[" + std::to_string(i) + "]";
    Nested((*value)[i], path, [&](SceneJsonReader& element) { read(element, i); });
  }
}

void SceneJsonReader::Members(
    const char* name, const std::function<void(SceneJsonReader&, const std::string&)>& read) {
  const nlohmann::json* value = Field(name, "an object");
  if (value == nullptr) {
    return;
  }
  if (!value->is_object()) {
    Fail(name, "must be an object");
    return;
  }
  for (auto it = value->begin(); it != value->end() && ok(); ++it) {
    const std::string member = it.key();
    const std::string path = (path_.empty() ? "" : path_ + ".") + name + "." + member;
    Nested(it.value(), path, [&](SceneJsonReader& element) { read(element, member); });
  }
}

void SceneJsonReader::RejectUnknownFields() {
  if (!ok() || !object_.is_object()) {
    return;
  }
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    if (!read_.contains(it.key())) {
      Fail(it.key(), "is not a field this file knows (misspelt?)");
      return;
    }
  }
}

}  // namespace scenes

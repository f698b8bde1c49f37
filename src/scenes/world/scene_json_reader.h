#pragma once
// Reads the fields of one object of a park scene file into plain values, remembering the
// first problem as "<file>: <path>: <problem>". After a problem every further read does
// nothing, so a parser reads everything and checks once at the end. Points are arrays of
// numbers ([x, y, z] or [x, z]), colours "#RRGGBB" or "#RRGGBBAA". A field the reader was
// never asked for is an error too, since it is nearly always a misspelt name.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace scenes {

class SceneJsonReader {
 public:
  // `error` collects the first problem and is shared with nested readers.
  SceneJsonReader(const nlohmann::json& object, const std::string& file, std::string path,
                  std::string& error);

  bool ok() const { return error_.empty(); }
  bool Has(const char* name) const;

  void Float(const char* name, float& out);
  void Int(const char* name, int& out);
  void String(const char* name, std::string& out);
  void Vec2(const char* name, glm::vec2& out);
  void Vec3(const char* name, glm::vec3& out);
  void Color(const char* name, glm::vec4& out);
  void Colors(const char* name, std::vector<glm::vec4>& out);
  void Points(const char* name, std::vector<glm::vec3>& out);
  // Optional fields keep `out` when absent.
  void OptionalFloat(const char* name, float& out);
  void OptionalColor(const char* name, glm::vec4& out);
  void OptionalString(const char* name, std::string& out);
  void OptionalBool(const char* name, bool& out);

  using ObjectReader = std::function<void(SceneJsonReader&)>;
  void Object(const char* name, const ObjectReader& read);
  // An array of objects; `read(reader, index)` is called once per element.
  void Objects(const char* name, const std::function<void(SceneJsonReader&, size_t)>& read);
  // An object whose members are named objects: `read(reader, memberName)` for each.
  void Members(const char* name,
               const std::function<void(SceneJsonReader&, const std::string&)>& read);

  void RejectUnknownFields();
  // Records a problem found by the caller about field `name`.
  void Fail(const std::string& name, const std::string& problem);

 private:
  const nlohmann::json* Field(const char* name, const char* expected);
  const nlohmann::json* Optional(const char* name);
  bool ReadNumbers(const char* name, const nlohmann::json& value, float* out, size_t count);
  bool ReadColor(const char* name, const nlohmann::json& value, glm::vec4& out);
  void Nested(const nlohmann::json& value, const std::string& path, const ObjectReader& read);

  const nlohmann::json& object_;
  const std::string& file_;
  std::string path_;
  std::string& error_;
  std::set<std::string> read_;
};

}  // namespace scenes

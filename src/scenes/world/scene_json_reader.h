#pragma once
// The park scene file's reader: the engine's field reader plus the scene's own shapes.
// Points are arrays of numbers ([x, y, z] or [x, z]), colours "#RRGGBB" or "#RRGGBBAA".
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/json_field_reader.h"

namespace scenes {

class SceneJsonReader : public engine::JsonFieldReader {
 public:
  // A park is a few hundred units across and a path a few dozen points; bounding both keeps a
  // damaged scene from making path smoothing and the navigation mesh allocate without end.
  static constexpr double kMaxSceneNumber = 10000.0;
  static constexpr size_t kMaxPoints = 1024;

  // `error` collects the first problem and is shared with nested readers.
  SceneJsonReader(const nlohmann::json& object, std::string file, std::string path,
                  std::string& error);

  // Scene numbers are read like one-element points: any finite number, worded as the points.
  void Float(const char* name, float& out);
  void Vec2(const char* name, glm::vec2& out);
  void Vec3(const char* name, glm::vec3& out);
  void Color(const char* name, glm::vec4& out);
  void Colors(const char* name, std::vector<glm::vec4>& out);
  void Points(const char* name, std::vector<glm::vec3>& out);
  // Optional fields keep `out` when absent.
  void OptionalFloat(const char* name, float& out);
  void OptionalColor(const char* name, glm::vec4& out);

  // The engine's nested reads, handing out scene readers.
  using ObjectReader = std::function<void(SceneJsonReader&)>;
  void Object(const char* name, const ObjectReader& read);
  void Objects(const char* name, const std::function<void(SceneJsonReader&, size_t)>& read);
  void Members(const char* name,
               const std::function<void(SceneJsonReader&, const std::string&)>& read);

 private:
  bool ReadNumbers(const char* name, const nlohmann::json& value, float* out, size_t count);
  bool ReadColor(const char* name, const nlohmann::json& value, glm::vec4& out);
};

}  // namespace scenes

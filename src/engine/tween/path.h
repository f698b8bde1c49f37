#pragma once
// A polyline walked at constant speed: PointAt(f) is the point a fraction f of the whole
// length along it, so a path tween spends on each segment a time in proportion to its
// length. Fractions outside [0, 1] hold the ends.
#include <vector>

#include <glm/glm.hpp>

namespace engine::tween {

class Path {
 public:
  Path() = default;
  Path(glm::vec3 start, const std::vector<glm::vec3>& waypoints);

  glm::vec3 PointAt(float fraction) const;
  float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

 private:
  std::vector<glm::vec3> points_;
  std::vector<float> lengths_;  // from the start to each point
};

}  // namespace engine::tween

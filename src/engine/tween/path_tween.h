#pragma once
// A tween along a path of waypoints, starting from wherever the value is when the tween
// starts. Relative waypoints are offsets from that start.
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace engine::tween {

template <class Getter, class Setter>
class PathTween final : public Tween {
 public:
  PathTween(Getter getter, Setter setter, std::vector<glm::vec3> waypoints, float duration)
      : Tween(duration, Ease::OutQuad),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        waypoints_(std::move(waypoints)) {}

 private:
  void Startup() override {
    glm::vec3 start = getter_();
    if (relative()) {
      for (glm::vec3& point : waypoints_) {
        point += start;
      }
    }
    path_ = Path(start, waypoints_);
  }
  void Render(double /*from*/, double to, bool /*notify*/) override {
    setter_(path_.PointAt(static_cast<float>(to)));
  }

  Getter getter_;
  Setter setter_;
  std::vector<glm::vec3> waypoints_;
  Path path_;
};

}  // namespace engine::tween

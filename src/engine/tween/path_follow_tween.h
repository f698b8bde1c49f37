#pragma once
// A Transform along a path of legs: from wherever it is when the tween starts to each leg's
// point in turn, each leg over its own duration in a straight line at constant speed, while
// turning to the leg's rotation with the OutQuad ease a rotation tween has by default. It is
// the motion of a sequence with, per leg, a linear DOMove and a joined DORotateQuaternion —
// the same legs starting at the same moments, each starting where the previous one ended —
// in one tween instead of two per point, so a long ride costs one step a frame.
//
//   std::vector<PathLeg> legs = {{point, rotation, seconds}, ...};
//   sequence.Append(DOFollowPath(figure, std::move(legs)));
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace engine::tween {

struct PathLeg {
  glm::vec3 position{0.0f};                    // world position at the leg's end
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world rotation at the leg's end
  float duration = 0.0f;
};

class PathFollowTween final : public Tween {
 public:
  PathFollowTween(Transform* transform, std::vector<PathLeg> legs);

 private:
  // A leg as given and, filled when the tween starts, where it starts: one array, so a step
  // reads one place.
  struct Leg {
    PathLeg end;
    double startTime = 0.0;
    glm::vec3 startPosition{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  static double TotalDuration(const std::vector<PathLeg>& legs);
  void Startup() override;
  void Render(double from, double to, bool notify) override;
  size_t LegAt(double time);

  Transform* transform_;
  std::vector<Leg> legs_;
  size_t current_ = 0;
};

// Refused (logged, an empty handle) without a Transform or without legs.
TweenHandle DOFollowPath(Transform* t, std::vector<PathLeg> legs);

}  // namespace engine::tween

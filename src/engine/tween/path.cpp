/*
 * Keeps running lengths beside the points, so PointAt can turn a fraction into a distance, find
 * its segment by binary search and mix the segment's two ends.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace engine::tween {

Path::Path(glm::vec3 start, const std::vector<glm::vec3>& waypoints) {
  points_.reserve(waypoints.size() + 1);
  lengths_.reserve(waypoints.size() + 1);
  points_.push_back(start);
  lengths_.push_back(0.0f);
  for (const glm::vec3& point : waypoints) {
    lengths_.push_back(lengths_.back() + glm::distance(points_.back(), point));
    points_.push_back(point);
  }
}

glm::vec3 Path::PointAt(float fraction) const {
  if (points_.empty()) {
    return glm::vec3(0.0f);
  }
  float total = Length();
  if (fraction <= 0.0f) {
    return points_.front();
  }
  if (fraction >= 1.0f || total <= 0.0f) {
    return points_.back();
  }
  float distance = fraction * total;
  // With lengths {0, 2, 2, 6} and distance 2 this gives segment 3, passing the repeated point. It
  // cannot give 0, since lengths_[0] is 0 and distance is not negative.
  size_t segment = std::upper_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin();
  float span = lengths_[segment] - lengths_[segment - 1];
  float along = span > 0.0f ? (distance - lengths_[segment - 1]) / span : 1.0f;
  return glm::mix(points_[segment - 1], points_[segment], along);
}

}  // namespace engine::tween

/*
 * Startup lays the legs end to end, giving each a start time and pose. Render then turns the
 * tween's fraction into seconds, has LegAt pick the leg and writes position and rotation in one
 * call.
 */
#include "engine/tween/path_follow_tween.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_pool.h"
#include "engine/tween/tweening.h"

namespace engine::tween {

// The base ease is Linear so that Render's fraction stays proportional to time; OutQuad is applied
// per leg, to the rotation alone.
PathFollowTween::PathFollowTween(Transform* transform, std::vector<PathLeg> legs)
    : Tween(TotalDuration(legs), Ease::Linear), transform_(transform) {
  legs_.reserve(legs.size());
  for (const PathLeg& leg : legs) {
    legs_.push_back({leg});
  }
}

double PathFollowTween::TotalDuration(const std::vector<PathLeg>& legs) {
  double total = 0.0;
  for (const PathLeg& leg : legs) {
    total += static_cast<double>(leg.duration);
  }
  return total;
}

void PathFollowTween::Startup() {
  // Each leg starts where the one before it ended, as its own tween would find the object.
  double time = 0.0;
  glm::vec3 position = transform_->position();
  glm::quat rotation = transform_->rotation();
  for (Leg& leg : legs_) {
    leg.startTime = time;
    leg.startPosition = position;
    leg.startRotation = rotation;
    time += static_cast<double>(leg.end.duration);
    // Repeats Render's formula at t = 1 instead of copying the leg's end, so rounding matches the
    // pose last shown.
    position = position + (leg.end.position - position) * 1.0f;
    rotation = glm::slerp(rotation, leg.end.rotation, 1.0f);
  }
  current_ = 0;
}

// Resumes from the last leg found and rescans from 0 when time has gone back. On a boundary the
// later leg wins: with starts 0, 2, 5, time 2 gives leg 1. A leg of zero duration is passed over
// unless it is the last.
size_t PathFollowTween::LegAt(double time) {
  if (current_ >= legs_.size() || time < legs_[current_].startTime) {
    current_ = 0;
  }
  while (current_ + 1 < legs_.size() && time >= legs_[current_ + 1].startTime) {
    ++current_;
  }
  return current_;
}

void PathFollowTween::Render(double /*from*/, double to, bool /*notify*/) {
  if (legs_.empty()) {
    return;
  }
  const double time = to * Duration();
  const Leg& leg = legs_[LegAt(time)];
  const double into = time - leg.startTime;
  const double duration = static_cast<double>(leg.end.duration);
  // A leg without duration goes straight to its end, which also avoids dividing by zero.
  const float t =
      leg.end.duration > 0.0f && into < duration ? static_cast<float>(into / duration) : 1.0f;
  transform_->SetPositionAndRotation(
      leg.startPosition + (leg.end.position - leg.startPosition) * t,
      glm::slerp(leg.startRotation, leg.end.rotation, ApplyEase(Ease::OutQuad, t)));
}

TweenHandle DOFollowPath(Transform* t, std::vector<PathLeg> legs) {
  if (!t || legs.empty()) {
    Log::Warning("[Tween]", "a path to follow was asked for without a Transform or legs");
    return {};
  }
  return Start(t, TweenPool::Make<PathFollowTween>(t, std::move(legs)));
}

}  // namespace engine::tween

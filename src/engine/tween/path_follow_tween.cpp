#include "engine/tween/path_follow_tween.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_pool.h"
#include "engine/tween/tweening.h"

namespace engine::tween {

PathFollowTween::PathFollowTween(Transform* transform, std::vector<PathLeg> legs)
    : Tween(TotalDuration(legs), Ease::Linear), transform_(transform), legs_(std::move(legs)) {}

double PathFollowTween::TotalDuration(const std::vector<PathLeg>& legs) {
  double total = 0.0;
  for (const PathLeg& leg : legs) {
    total += static_cast<double>(leg.duration);
  }
  return total;
}

void PathFollowTween::Startup() {
  // Each leg starts where the one before it ended, as its own tween would find the object.
  starts_.resize(legs_.size());
  LegStart start{0.0, transform_->position(), transform_->rotation()};
  for (size_t i = 0; i < legs_.size(); ++i) {
    starts_[i] = start;
    start.time += static_cast<double>(legs_[i].duration);
    start.position = start.position + (legs_[i].position - start.position) * 1.0f;
    start.rotation = glm::slerp(start.rotation, legs_[i].rotation, 1.0f);
  }
  current_ = 0;
}

size_t PathFollowTween::LegAt(double time) {
  if (current_ >= legs_.size() || time < starts_[current_].time) {
    current_ = 0;
  }
  while (current_ + 1 < legs_.size() && time >= starts_[current_ + 1].time) {
    ++current_;
  }
  return current_;
}

void PathFollowTween::Render(double /*from*/, double to, bool /*notify*/) {
  if (legs_.empty()) {
    return;
  }
  const double time = to * Duration();
  const size_t i = LegAt(time);
  const PathLeg& leg = legs_[i];
  const LegStart& start = starts_[i];
  const double into = time - start.time;
  const float t = leg.duration > 0.0f && into < static_cast<double>(leg.duration)
                      ? static_cast<float>(into / static_cast<double>(leg.duration))
                      : 1.0f;
  transform_->SetPosition(start.position + (leg.position - start.position) * t);
  transform_->SetRotation(glm::slerp(start.rotation, leg.rotation, ApplyEase(Ease::OutQuad, t)));
}

TweenHandle DOFollowPath(Transform* t, std::vector<PathLeg> legs) {
  if (!t || legs.empty()) {
    Log::Warning("[Tween]", "a path to follow was asked for without a Transform or legs");
    return {};
  }
  return Start(t, TweenPool::Make<PathFollowTween>(t, std::move(legs)));
}

}  // namespace engine::tween

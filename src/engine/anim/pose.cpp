/*
 * Collects part poses by binding index, with flags marking the ones set since the last Clear.
 */
#include "engine/anim/pose.h"

#include <algorithm>

namespace engine::anim {

PartPose& Pose::operator[](std::string_view part) {
  size_t index = bindings_->Resolve(part);
  // Growing can move the stored poses, so a reference from an earlier call may not survive this.
  if (index >= poses_.size()) {
    poses_.resize(index + 1);
    set_.resize(index + 1, false);
  }
  if (!set_[index]) {
    set_[index] = true;
    poses_[index] = bindings_->rest(index);
  }
  return poses_[index];
}

void Pose::Clear() {
  std::fill(set_.begin(), set_.end(), false);
}

void Pose::Complete(std::vector<PartPose>& out) const {
  out.resize(bindings_->size());
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = i < set_.size() && set_[i] ? poses_[i] : bindings_->rest(i);
  }
}

}  // namespace engine::anim

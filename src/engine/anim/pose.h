#pragma once
// What one pose function makes of a figure at one moment: a pose for each part it touches.
// Parts it leaves alone stand at their rest pose.
//
//   void Walk(Pose& pose, float time, const Animator&) {
//     float swing = 35.0f * std::sin(time * 8.0f);
//     pose["armL"].Rotate({swing, 0, 0});
//     pose["armR"].Rotate({-swing, 0, 0});
//     pose["body"].Move({0, 0.05f * std::abs(std::sin(time * 8.0f)), 0});
//   }
#include <string_view>
#include <vector>

#include "engine/anim/part_bindings.h"
#include "engine/anim/part_pose.h"

namespace engine::anim {

class Pose {
 public:
  explicit Pose(PartBindings* bindings) : bindings_(bindings) {}

  // The part's pose; the first time it is asked for it starts from the part's rest pose.
  PartPose& operator[](std::string_view part);
  void Clear();
  // One pose per bound part: the one set here, else the rest pose.
  void Complete(std::vector<PartPose>& out) const;

 private:
  PartBindings* bindings_;
  std::vector<PartPose> poses_;
  std::vector<bool> set_;
};

}  // namespace engine::anim

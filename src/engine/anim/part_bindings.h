#pragma once
// The named parts of a figure an Animator moves: each is found once among the animator's
// descendants (by path such as "body/head", else by name at any depth), and its local pose
// at that moment is kept as its rest pose. A name with no such part is reported once and
// then ignored.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/part_pose.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace engine::anim {

class PartBindings {
 public:
  explicit PartBindings(Transform* root = nullptr) : root_(root) {}

  Transform* root() const { return root_; }
  // Looks the parts up again under `root` (a copy of the figure, say), keeping their rest
  // poses: a copy made mid-animation must not take its posed parts for its rest.
  void Rebind(Transform* root);

  // The part's index, binding it on first use.
  size_t Resolve(std::string_view name);
  size_t size() const { return parts_.size(); }
  const PartPose& rest(size_t index) const { return parts_[index].rest; }
  // Writes poses[i] into part i's local transform, for every part that was found.
  void Apply(const std::vector<PartPose>& poses) const;

 private:
  struct Part {
    std::string name;
    Ref<Transform> transform;
    PartPose rest;
  };
  Transform* Find(std::string_view name) const;

  Transform* root_;
  std::vector<Part> parts_;
};

}  // namespace engine::anim

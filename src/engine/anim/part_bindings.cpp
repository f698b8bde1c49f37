/*
 * Binds part names to transforms below a root and writes finished poses into them. The index from
 * Resolve addresses both the part's rest pose and its entry in the vector given to Apply. Rebind
 * replaces only the transforms, so indices and rest poses survive it.
 */
#include "engine/anim/part_bindings.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine::anim {
namespace {

// Searches depth first, so a match deep under an earlier child wins over a direct child that comes
// later.
Transform* FindByName(Transform* parent, std::string_view name) {
  for (size_t i = 0; i < parent->childCount(); ++i) {
    Transform* child = parent->GetChild(i);
    if (child->name() == name) {
      return child;
    }
    if (Transform* deeper = FindByName(child, name)) {
      return deeper;
    }
  }
  return nullptr;
}

}  // namespace

Transform* PartBindings::Find(std::string_view name) const {
  if (!root_) {
    return nullptr;
  }
  if (Transform* byPath = root_->Find(std::string(name))) {
    return byPath;
  }
  return FindByName(root_, name);
}

void PartBindings::Rebind(Transform* root) {
  root_ = root;
  for (Part& part : parts_) {
    part.transform = Find(part.name);
  }
}

size_t PartBindings::Resolve(std::string_view name) {
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i].name == name) {
      return i;
    }
  }
  // A part that was not found is stored too, with the default rest pose, which is why its warning
  // appears once.
  Part part{std::string(name), Find(name), {}};
  if (Transform* t = part.transform.get()) {
    part.rest = {t->localPosition(), t->localRotation(), t->localScale()};
  } else {
    Log::Warning("[Animator]", "no part named \"{}\" under {}", name,
                 root_ ? root_->name() : std::string("nothing"));
  }
  parts_.push_back(std::move(part));
  return parts_.size() - 1;
}

void PartBindings::Apply(const std::vector<PartPose>& poses) const {
  for (size_t i = 0; i < parts_.size() && i < poses.size(); ++i) {
    if (Transform* t = parts_[i].transform.get()) {
      t->SetLocalPosition(poses[i].position);
      t->SetLocalRotation(poses[i].rotation);
      t->SetLocalScale(poses[i].scale);
    }
  }
}

}  // namespace engine::anim

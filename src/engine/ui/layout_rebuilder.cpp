#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_parts.h"

namespace engine::ui {
namespace {

// Rebuilding one root may resize another (a nested root under a resized cell); that one is
// rebuilt in the next round. A cycle of roots resizing each other stops here.
constexpr int kMaxRounds = 8;

bool IsLayoutGroup(const RectTransform* rect) {
  return rect && rect->parts().HasEnabled(UiParts::kLayoutGroup);
}

int Depth(const Transform* t) {
  int depth = 0;
  for (; t; t = t->parent()) {
    ++depth;
  }
  return depth;
}

void CalculateInputs(RectTransform* rect, int axis) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) {
    return;
  }
  const UiParts& parts = rect->parts();
  // A subtree without layout elements or controllers is laid out by nobody above it; any
  // roots inside it are rebuilt on their own. (Everything SetLayout visits is visited here
  // first, so every group has gathered its children before it arranges them.)
  if (!parts.HasEnabled(UiParts::kLayoutElement | UiParts::kLayoutController)) {
    return;
  }
  // Children first: a group's sizes come from its children's.
  for (const RectTransform::Child& child : rect->children()) {
    CalculateInputs(child.rect, axis);
  }
  for (const UiParts::Part& part : parts.parts()) {
    if (part.element && part.enabled()) {
      axis == 0 ? part.element->CalculateLayoutInputHorizontal()
                : part.element->CalculateLayoutInputVertical();
    }
  }
}

void ApplyControllers(const UiParts& parts, int axis, bool selfControllers) {
  for (const UiParts::Part& part : parts.parts()) {
    if (!part.controller || !part.enabled()) {
      continue;
    }
    if (((part.roles & UiParts::kLayoutSelfController) != 0) == selfControllers) {
      axis == 0 ? part.controller->SetLayoutHorizontal() : part.controller->SetLayoutVertical();
    }
  }
}

void SetLayout(RectTransform* rect, int axis) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) {
    return;
  }
  const UiParts& parts = rect->parts();
  if (!parts.HasEnabled(UiParts::kLayoutController)) {
    return;
  }
  // Parents first: children are sized inside their parent's final rectangle. An element
  // sizes itself before a group on it arranges its children.
  ApplyControllers(parts, axis, true);
  ApplyControllers(parts, axis, false);
  for (const RectTransform::Child& child : rect->children()) {
    SetLayout(child.rect, axis);
  }
}

}  // namespace

LayoutRebuilder* LayoutRebuilder::Current() {
  return Loop::Exists() ? &Loop::Current().Service<LayoutRebuilder>() : nullptr;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || !rect->gameObject()) {
    return;
  }
  RectTransform* root = rect;
  while (RectTransform* up = root->parentRect()) {
    if (!IsLayoutGroup(up)) {
      break;
    }
    root = up;
  }
  if (root == rect && !rect->parts().HasEnabled(UiParts::kLayoutController)) {
    return;  // nothing lays this element out
  }
  if (LayoutRebuilder* rebuilder = Current()) {
    rebuilder->MarkRoot(root);
  }
}

void LayoutRebuilder::MarkRoot(RectTransform* root) {
  if (IsRebuilding(root) || !pendingIds_.insert(root->GetInstanceID()).second) {
    return;
  }
  pending_.emplace_back(root);
}

bool LayoutRebuilder::IsRebuilding(const RectTransform* root) const {
  return std::find(rebuilding_.begin(), rebuilding_.end(), root) != rebuilding_.end();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (LayoutRebuilder* rebuilder = Current(); rebuilder && layoutRoot) {
    rebuilder->Rebuild(layoutRoot);
  }
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
  rebuilding_.push_back(root);
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(root, axis);
    SetLayout(root, axis);
  }
  rebuilding_.pop_back();
  ++rebuildCount_;
}

void LayoutRebuilder::Flush() {
  for (int round = 0; round < kMaxRounds && !pending_.empty(); ++round) {
    std::vector<Ref<RectTransform>> roots;
    roots.swap(pending_);
    pendingIds_.clear();
    // Outer roots first, so a nested root sees its final cell size.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return Depth(a.get()) < Depth(b.get()); });
    for (const Ref<RectTransform>& ref : roots) {
      RectTransform* root = ref.get();
      if (root && root->gameObject()->activeInHierarchy()) {
        Rebuild(root);
      }
    }
  }
  if (!pending_.empty()) {
    Log::Warning("[LayoutRebuilder]", "layouts keep resizing each other; left for next frame");
  }
}

}  // namespace engine::ui

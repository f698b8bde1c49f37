/*
 * Gathers the children a layout group arranges, stores the totals it reports per axis, and places
 * children from the left or top edge. The horizontal input step refills the child list, so it must
 * run before anything reads that list. Changes queue a rebuild rather than arranging at once.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"

namespace engine::ui {

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // Cleared before the null check, so a group without a rectangle keeps no stale children.
  rectChildren_.clear();
  RectTransform* self = rectTransform();
  if (!self) {
    return;
  }
  for (const RectTransform::Child& child : self->children()) {
    if (child.rect && child.object->activeInHierarchy() &&
        !LayoutUtility::IgnoresLayout(child.rect)) {
      rectChildren_.push_back(child.rect);
    }
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
  float withPadding = requiredSpace + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  float available = rectTransform()->rect().size()[axis];
  // Negative when content overflows, which can push the start before the padding. Width 100, side
  // padding 10 each and content 40 leave 40; an alignment factor of 0.5 then starts at 10 + 20 =
  // 30.
  float surplus = available - withPadding;
  float leading = axis == 0 ? padding_.left : padding_.top;
  return leading + surplus * AlignmentOnAxis(childAlignment_, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
  child->SetInsetAndSizeFromParentEdge(
      axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position) {
  SetChildAlongAxis(child, axis, position, child->rect().size()[axis]);
}

void LayoutGroup::SetDirty() {
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
  // A group inside another group is laid out by that one's pass already.
  RectTransform* self = rectTransform();
  RectTransform* up = self ? self->parentRect() : nullptr;
  if (!up || !up->parts().HasEnabled(UiParts::kLayoutGroup)) {
    SetDirty();
  }
}

}  // namespace engine::ui

/*
 * Lays children out in one row or column, with the same code serving both axes. CalcAlongAxis
 * totals the children's minimum, preferred and flexible sizes, and SetChildrenAlongAxis later
 * shares out the real size using those totals, so the totals for an axis must be computed first.
 * Along the group's direction sizes add up; across it the largest child decides.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/layout_utility.h"

namespace engine::ui {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform* child, int axis) const {
  ChildSizes sizes;
  if (controlSize_[axis]) {
    sizes.min = LayoutUtility::GetMinSize(child, axis);
    sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
    sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    sizes.min = sizes.preferred = child->rect().size()[axis];
    sizes.flexible = 0.0f;
  }
  // Applies to children whose size is not controlled too: their cell grows while they keep their
  // own size.
  if (forceExpand_[axis]) {
    sizes.flexible = std::max(sizes.flexible, 1.0f);
  }
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
  // True for the width of a vertical group and the height of a horizontal one.
  bool across = isVertical != (axis == 1);
  float min = padding;
  float preferred = padding;
  float flexible = 0.0f;
  for (const RectTransform* child : rectChildren()) {
    ChildSizes sizes = GetChildSizes(child, axis);
    if (across) {
      min = std::max(min, sizes.min + padding);
      preferred = std::max(preferred, sizes.preferred + padding);
      flexible = std::max(flexible, sizes.flexible);
    } else {
      min += sizes.min + spacing_;
      preferred += sizes.preferred + spacing_;
      flexible += sizes.flexible;
    }
  }
  // The loop adds a gap after each child, so the last one is taken back: children of 50 and 30,
  // spacing 10 and padding 20 give 20 + 60 + 40 - 10 = 110.
  if (!across && !rectChildren().empty()) {
    min -= spacing_;
    preferred -= spacing_;
  }
  SetLayoutInputForAxis(min, std::max(min, preferred), flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const std::vector<RectTransform*>& children = rectChildren();
  float size = rectTransform()->rect().size()[axis];
  float alignment = AlignmentOnAxis(childAlignment(), axis);
  bool across = isVertical != (axis == 1);
  float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
  auto childAt = [&](size_t i) { return children[reverse_ ? children.size() - 1 - i : i]; };

  if (across) {
    float inner = size - padding;
    for (size_t i = 0; i < children.size(); ++i) {
      RectTransform* child = childAt(i);
      ChildSizes sizes = GetChildSizes(child, axis);
      // A flexible child may fill the inner size, others stop at their preferred size. Taking the
      // maximum with sizes.min keeps the clamp's bounds in order, and a child whose minimum
      // exceeds the inner size overflows instead of shrinking.
      float most = std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
      float space = std::clamp(inner, sizes.min, most);
      float start = GetStartOffset(axis, space);
      if (controlSize_[axis]) {
        SetChildAlongAxis(child, axis, start, space);
      } else {
        float own = child->rect().size()[axis];
        SetChildAlongAxis(child, axis, start + (space - own) * alignment);
      }
    }
    return;
  }

  // Step 1: where the row starts, and how much each unit of flexibility receives.
  float position = axis == 0 ? this->padding().left : this->padding().top;
  float perFlexible = 0.0f;
  float surplus = size - totalPreferred(axis);
  if (surplus > 0.0f) {
    // Nothing can absorb the surplus, so the whole row is shifted by the alignment instead. The
    // total includes padding, which is removed to leave the content's size.
    if (totalFlexible(axis) == 0.0f) {
      position = GetStartOffset(axis, totalPreferred(axis) - padding);
    } else {
      // A surplus of 60 over a total flexibility of 3 gives 20 per unit, so a child with
      // flexibility 2 grows by 40.
      perFlexible = surplus / totalFlexible(axis);
    }
  }
  // Step 2: between the minimum and preferred totals, every child grows by the same share.
  float towardsPreferred = 0.0f;
  // Equal totals would divide by zero. With totals of 100 and 200 and a size of 150 the share is
  // 0.5, so a child with minimum 20 and preferred 60 gets 40.
  if (totalMin(axis) != totalPreferred(axis)) {
    towardsPreferred =
        std::clamp((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)), 0.0f, 1.0f);
  }
  // Step 3: place each child in its cell.
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* child = childAt(i);
    ChildSizes sizes = GetChildSizes(child, axis);
    float cell =
        sizes.min + (sizes.preferred - sizes.min) * towardsPreferred + sizes.flexible * perFlexible;
    if (controlSize_[axis]) {
      SetChildAlongAxis(child, axis, position, cell);
    } else {
      float own = child->rect().size()[axis];
      SetChildAlongAxis(child, axis, position + (cell - own) * alignment);
    }
    // Advances by the cell rather than the child's own size, so an uncontrolled child does not
    // shift those after it.
    position += cell + spacing_;
  }
}

}  // namespace engine::ui

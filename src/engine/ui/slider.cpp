/*
 * Keeps a clamped value and shows it through the anchors of the fill and handle. Setters, range
 * changes and drags all end in Set, which clamps, stores, redraws and then signals a change.
 * Pointer input runs the other way: a screen point becomes a position on the track, then a
 * fraction from 0 to 1, then a value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reference_visitor.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  // A maximum below the minimum collapses the range, so (5, 2) becomes 5 to 5; std::clamp needs
  // ordered limits.
  maxValue_ = std::max(minValue, maxValue);
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

float Slider::ClampValue(float value) const {
  float clamped = std::clamp(value, minValue_, maxValue_);
  return wholeNumbers_ ? std::round(clamped) : clamped;
}

float Slider::normalizedValue() const {
  // An empty range answers 0 instead of dividing by zero.
  return maxValue_ == minValue_ ? 0.0f : (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float value) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
  float next = ClampValue(value);
  bool changed = next != value_;
  value_ = next;
  // Redraws even for an equal value, because a new range moves its fraction. Listeners run
  // afterwards and find the slider up to date.
  UpdateVisuals();
  if (changed && notify) {
    onValueChanged.Invoke(value_);
  }
}

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

RectTransform* Slider::Track() const {
  RectTransform* moving = handleRect ? handleRect.get() : fillRect.get();
  return moving ? RectTransform::Of(moving->parent()) : nullptr;
}

void Slider::UpdateVisuals() {
  float v = normalizedValue();
  int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 low(0.0f);
    glm::vec2 high(1.0f);
    auto* image = fill->GetComponent<Image>();
    if (image && image->type() == Image::Type::Filled) {
      image->SetFillAmount(v);
    } else if (reversed()) {
      // With v = 0.25 from right to left, the anchors run from 0.75 to 1.
      low[a] = 1.0f - v;
    } else {
      high[a] = v;
    }
    if (fill->anchorMin() != low || fill->anchorMax() != high) {
      fill->SetAnchors(low, high);
    }
  }
  if (RectTransform* handle = handleRect.get()) {
    // Starts from the current anchors so that only the sliding axis changes; there both ends meet
    // at one point.
    glm::vec2 low = handle->anchorMin();
    glm::vec2 high = handle->anchorMax();
    low[a] = high[a] = reversed() ? 1.0f - v : v;
    if (handle->anchorMin() != low || handle->anchorMax() != high) {
      handle->SetAnchors(low, high);
    }
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* track = Track();
  if (!track) {
    return;
  }
  float length = track->rect().size()[axis()];
  glm::vec2 local;
  if (length <= 0.0f ||
      !RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, local)) {
    return;
  }
  // On a track 200 long, a point 150 from its low edge gives 0.75, or 0.25 when reversed. A grab
  // offset of 10 makes the first 0.7.
  float along = (local - track->rect().min() - grabOffset_)[axis()] / length;
  SetNormalizedValue(reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) {
    return;
  }
  // Grabbing the handle keeps it under the finger; pressing the track jumps to the point.
  grabOffset_ = glm::vec2(0.0f);
  RectTransform* handle = handleRect.get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position)) {
    glm::vec2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position, local);
    // The value stays as it is until a drag; UpdateDrag then subtracts this offset, so the handle
    // doesn't jump.
    grabOffset_ = local;
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) {
    UpdateDrag(eventData);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.useDragThreshold = false;  // a slider follows the finger at once
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
}

void Slider::VisitReferences(ReferenceVisitor& visit) {
  Selectable::VisitReferences(visit);
  visit(fillRect, handleRect);
}

}  // namespace engine::ui

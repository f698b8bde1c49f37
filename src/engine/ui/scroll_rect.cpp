/*
 * Turns drags, wheel steps and passing time into the content's anchored position. The pointer
 * handlers move the content at once; LateUpdate then springs it back or lets it coast, measures
 * its speed during a drag, and reports a change since the last recorded state. CalculateOffset and
 * the normalized position work from the stored bounds, so UpdateBounds has to run before them and
 * again after each move.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/reference_visitor.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {
namespace {

// How far content pulled `overStretching` past its end is drawn: less and less the
// further it goes, never more than a viewport.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) {
    return 0.0f;
  }
  // With a viewport of 100, a pull of 100 is drawn as about 35 and a pull of 1000 as about 85.
  float magnitude = (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
  return std::copysign(magnitude, overStretching);
}

// A critically damped spring towards `target` that arrives in about `smoothTime`
// seconds without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step passed the target: going from 0 to 10, an output of 10.5 is cut to 10 and
  // the speed becomes 0.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
  }
  return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  return viewport ? viewport.get() : rectTransform();
}

void ScrollRect::VisitReferences(ReferenceVisitor& visit) {
  visit(content, viewport);
}

void ScrollRect::OnEnable() {
  UpdateBounds();
  // Makes the present state the one to compare with, so being enabled is not itself reported as a
  // change.
  UpdatePrevData();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = glm::vec2(0.0f);
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* target = content.get();
  if (!view || !target) {
    return;
  }
  viewBounds_ = {view->rect().min(), view->rect().max()};
  glm::mat4 toView = view->worldToLocalMatrix() * target->localToWorldMatrix();
  // Starting from the opposite extremes lets the first corner replace both.
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const glm::vec3& corner : target->GetLocalCorners()) {
    glm::vec2 p(toView * glm::vec4(corner, 1.0f));
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // Content smaller than the view grows to it, away from its pivot: a list pinned at its
  // top grows downwards, so it stays at the top instead of scrolling.
  glm::vec2 size = high - low;
  glm::vec2 center = (low + high) * 0.5f;
  glm::vec2 excess = viewBounds_.size() - size;
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0.0f) {
      // With a view from -50 to 50 and content from 10 to 50 whose pivot is 1, the excess is 60
      // and the center goes from 30 to 0. The padded content fills -50 to 50, its top unmoved.
      center[axis] -= excess[axis] * (target->pivot()[axis] - 0.5f);
      size[axis] = viewBounds_.size()[axis];
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) {
    return offset;
  }
  const bool axes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) {
      continue;
    }
    float low = contentBounds_.min[axis] + delta[axis];
    float high = contentBounds_.max[axis] + delta[axis];
    // With a view from 0 to 100 and content from 0 to 300, a delta of 20 leaves a gap at the start
    // and gives -20; a delta of -220 puts the end at 80 and gives 20.
    float pastStart = viewBounds_.min[axis] - low;
    float pastEnd = viewBounds_.max[axis] - high;
    if (pastStart < -0.001f) {
      offset[axis] = pastStart;
    } else if (pastEnd > 0.001f) {
      offset[axis] = pastEnd;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  // Callers must have checked that content is set.
  RectTransform* target = content.get();
  glm::vec2 current = target->anchoredPosition();
  if (!horizontal) {
    position.x = current.x;
  }
  if (!vertical) {
    position.y = current.y;
  }
  if (position != current) {
    target->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, glm::vec2& local) const {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  // The cursor is taken in the viewport's space, which stays put while the content moves. If this
  // fails, dragging_ stays false and OnDrag does nothing.
  if (!content || !LocalCursor(eventData, pointerStartLocalCursor_)) {
    return;
  }
  UpdateBounds();
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  glm::vec2 cursor;
  if (!dragging_ || !content || !LocalCursor(eventData, cursor)) {
    return;
  }
  UpdateBounds();
  // Measured from the start of the drag, so the eased position drawn in one event does not build
  // up in the next.
  glm::vec2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
  glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
  // This puts the content exactly at its end; an elastic one is then let out again by the eased
  // amount. Pulled 100 too far with a viewport of 100, it ends about 35 past the end.
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0.0f) {
        position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
      }
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!content) {
    return;
  }
  UpdateBounds();
  // The wheel turned up shows what lies above: the content moves down.
  glm::vec2 delta(eventData.scrollDelta.x, -eventData.scrollDelta.y);
  if (vertical && !horizontal) {
    delta = {0.0f, std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y};
  } else if (horizontal && !vertical) {
    delta = {std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x, 0.0f};
  }
  // Lasts until the end of the next LateUpdate, where it makes the spring three times slower so
  // that it does not fight the wheel.
  scrolling_ = true;
  glm::vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped) {
    position += CalculateOffset(position - content->anchoredPosition());
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  if (!content) {
    return;
  }
  UpdateBounds();
  float dt = Time::unscaledDeltaTime;
  glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (dt > 0.0f && !dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
        position[axis] =
            SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, dt);
        // Slower than one unit per second counts as rest; otherwise the tail of the motion would
        // keep changing the position.
        velocity_[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
      } else if (inertia) {
        // The power makes the slowing independent of frame rate: at 0.135, two half-second steps
        // of about 0.367 multiply to the same 0.135 as one full second.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1.0f) {
          velocity_[axis] = 0.0f;
        }
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      position += CalculateOffset(position - content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f) {
    glm::vec2 measured = (content->anchoredPosition() - prevPosition_) / dt;
    // Blends in a sixth of the measured speed at 60 frames per second, and all of it from 0.1
    // seconds up. It needs last frame's prevPosition_, so it runs before UpdatePrevData. A pointer
    // held still lets the speed fade before release.
    velocity_ += (measured - velocity_) * std::min(dt * 10.0f, 1.0f);
  }
  if (prevContent_ != content) {
    UpdatePrevData();
  } else if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
             content->anchoredPosition() != prevPosition_) {
    // Stored before the handlers run, so content moved by a handler is noticed and reported on the
    // next frame.
    UpdatePrevData();
    onValueChanged.Invoke(normalizedPosition());
  }
  scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content ? content->anchoredPosition() : glm::vec2(0.0f);
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  prevContent_ = content;
}

glm::vec2 ScrollRect::normalizedPosition() {
  return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

float ScrollRect::NormalizedPosition(int axis) {
  UpdateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  if (hidden <= 0.001f) {
    // Nothing is hidden here, so dividing by the hidden length would be meaningless; the answer is
    // one of the two ends.
    return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
  }
  return (viewBounds_.min[axis] - contentBounds_.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content) {
    return;
  }
  UpdateBounds();
  float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // The inverse of NormalizedPosition: with a view starting at 0 and 200 hidden, a value of 0.25
  // wants the content to start at -50.
  float wantedMin = viewBounds_.min[axis] - value * hidden;
  glm::vec2 position = content->anchoredPosition();
  float moved = wantedMin - contentBounds_.min[axis];
  if (std::abs(moved) > 0.01f) {
    position[axis] += moved;
    // Set directly, not through SetContentAnchoredPosition, so code can also move an axis on which
    // user scrolling is turned off.
    content->SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

}  // namespace engine::ui

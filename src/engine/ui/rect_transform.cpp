/*
 * Places UI elements inside their parent's rectangle and keeps the result until it is placed
 * again. The setters end in SetLayout, which takes in any move made through the plain Transform,
 * stores the new values and calls Refresh. Refresh writes the local position and, when the
 * rectangle changed, places the children, so a change runs down the tree. Reading rect() or
 * anchoredPosition() first places an element that was never placed, and through it its unplaced
 * ancestors.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

// On one axis, with a parent from 0 to 200, anchors 0.25 and 0.75, pivot 0.5, position 10 and
// sizeDelta 20: the anchors fall at 50 and 150, the size is 120, the reference is 100 and the
// pivot lands at 110. The rectangle then runs from -60 to 60 around the pivot, which is 50 to 170
// in the parent.
RectTransform::Placement RectTransform::Place(const Rect& parentRect, glm::vec2 anchorMin,
                                              glm::vec2 anchorMax, glm::vec2 pivot,
                                              glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
  glm::vec2 anchorLow = parentRect.min() + parentRect.size() * anchorMin;
  glm::vec2 anchorHigh = parentRect.min() + parentRect.size() * anchorMax;
  glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
  Placement placement;
  placement.reference = anchorLow + (anchorHigh - anchorLow) * pivot;
  placement.pivotPosition = placement.reference + anchoredPosition;
  placement.rect = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  return placement;
}

RectTransform* RectCache::Cast(const Transform* transform) {
  return RectTransform::Of(transform);
}

const UiParts& RectTransform::parts() const {
  parts_.Refresh(*gameObject());
  return parts_;
}

const std::vector<RectTransform::Child>& RectTransform::children() const {
  const GameObject* object = gameObject();
  bool current = children_.size() == object->childCount();
  for (size_t i = 0; current && i < children_.size(); ++i) {
    // Read the live child, never the cached one: a child destroyed since (a sparkle that
    // ended while another began, keeping the count) would be read after it was freed.
    const Child& child = children_[i];
    const GameObject* live = object->GetChild(i);
    const Transform* transform = live->transform();
    // The id is compared as well as the address, because a new Transform can be allocated where a
    // destroyed one was.
    current = child.object == live && child.transform == transform &&
              child.transformId == transform->GetInstanceID();
  }
  if (!current) {
    children_.clear();
    for (size_t i = 0; i < object->childCount(); ++i) {
      GameObject* child = object->GetChild(i);
      Transform* transform = child->transform();
      children_.push_back({child, Of(transform), transform, transform->GetInstanceID()});
    }
  }
  return children_;
}

RectTransform* RectTransform::parentRect() const {
  return parentCache_.Get(gameObject()->parent());
}

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  return GameObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const GameObject* object) {
  return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

RectTransform* RectTransform::Of(const Transform* transform) {
  return dynamic_cast<RectTransform*>(const_cast<Transform*>(transform));
}

glm::vec2 RectTransform::anchoredPosition() const {
  if (!valid_) {
    const_cast<RectTransform*>(this)->Refresh();
  }
  glm::vec2 local(localPosition());
  // After an outside move the answer is worked out but not stored: with the reference at 100 and
  // the element moved to 130, it is 30.
  return local == written_ ? anchoredPosition_ : local - reference_;
}

const Rect& RectTransform::rect() const {
  if (!valid_) {
    const_cast<RectTransform*>(this)->Refresh();
  }
  return rect_;
}

Rect RectTransform::ParentRect() const {
  RectTransform* up = gameObject() ? parentRect() : nullptr;
  return up ? up->rect() : Rect{};
}

void RectTransform::AbsorbMove() {
  if (!valid_) {
    Refresh();
  }
  glm::vec2 local(localPosition());
  if (local != written_) {
    anchoredPosition_ = local - reference_;
    written_ = local;
  }
}

void RectTransform::Refresh() {
  if (!gameObject()) {
    return;  // not attached yet: placed when it joins an object
  }
  Placement placement =
      Place(ParentRect(), anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
  // Read after Place, because asking for the parent's rectangle can place an unplaced parent,
  // whose walk over its children places this element and changes written_.
  glm::vec3 local = localPosition();
  if (glm::vec2(local) != written_) {
    // Moved through the Transform before it was ever placed (or since): keep that spot.
    glm::vec2 from = valid_ ? reference_ : placement.reference;
    // Take an element found at 130 with the new reference at 150. If never placed, it gets -20 and
    // stays at 130; if placed earlier against a reference of 100, it gets 30 and follows the
    // parent's change to 180.
    anchoredPosition_ = glm::vec2(local) - from;
    placement.pivotPosition = placement.reference + anchoredPosition_;
  }
  bool wasValid = valid_;
  bool rectChanged = !valid_ || placement.rect != rect_;
  rect_ = placement.rect;
  reference_ = placement.reference;
  written_ = placement.pivotPosition;
  // Must be set before the children are placed: they read this element's rect(), which would start
  // another Refresh if it were still invalid.
  valid_ = true;
  if (glm::vec2(local) != placement.pivotPosition) {
    SetLocalPosition({placement.pivotPosition, local.z});
  }
  // Children depend on this rectangle's size and pivot, not on where the element sits, so a plain
  // move stops here.
  if (rectChanged) {
    // Checked once, then walked by index: a child's handlers must not pull the list away.
    children();
    for (size_t i = 0; i < children_.size(); ++i) {
      if (RectTransform* child = children_[i].rect) {
        child->Refresh();
      }
    }
    // The first placement notifies nobody. Later ones do so after the children are placed, so
    // handlers find the subtree up to date.
    if (wasValid) {
      NotifyRectChanged();
    }
  }
}

void RectTransform::NotifyRectChanged() {
  // By index: a handler may add components, which re-sorts the parts.
  for (size_t i = 0; i < parts().parts().size(); ++i) {
    const UiParts::Part& part = parts().parts()[i];
    if (part.behaviour) {
      part.behaviour->OnRectTransformDimensionsChange();
    }
  }
  LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnTransformParentChanged() {
  Transform::OnTransformParentChanged();
  Refresh();
  // Refresh asks for a rebuild only when the rectangle changed, but a new parent must lay out its
  // children even if this one kept its size.
  LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnEnable() {
  LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnDisable() {
  LayoutRebuilder::MarkLayoutForRebuild(this);
}

// The setters pass anchoredPosition() and not the field, which is out of date after an outside
// move and would put the element back where it was.
void RectTransform::SetAnchorMin(glm::vec2 value) {
  SetLayout(value, anchorMax_, pivot_, anchoredPosition(), sizeDelta_);
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
  SetLayout(anchorMin_, value, pivot_, anchoredPosition(), sizeDelta_);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  SetLayout(min, max, pivot_, anchoredPosition(), sizeDelta_);
}

void RectTransform::SetPivot(glm::vec2 value) {
  SetLayout(anchorMin_, anchorMax_, value, anchoredPosition(), sizeDelta_);
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  SetLayout(anchorMin_, anchorMax_, pivot_, value, sizeDelta_);
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
  SetLayout(anchorMin_, anchorMax_, pivot_, anchoredPosition(), value);
}

// Moves the low edge while the high one stays. With pivot 0.5, position 0 and sizeDelta 100,
// changing offsetMin from -50 to -30 gives position 10 and sizeDelta 80, so offsetMax is still 50.
void RectTransform::SetOffsetMin(glm::vec2 value) {
  glm::vec2 offset = value - offsetMin();
  SetLayout(anchorMin_, anchorMax_, pivot_, anchoredPosition() + offset * (1.0f - pivot_),
            sizeDelta_ - offset);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  glm::vec2 offset = value - offsetMax();
  SetLayout(anchorMin_, anchorMax_, pivot_, anchoredPosition() + offset * pivot_,
            sizeDelta_ + offset);
}

void RectTransform::SetLayout(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                              glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
  // Must come before the fields change: the move is measured from the old reference. Left
  // unabsorbed, it would make Refresh replace the anchoredPosition given here with the moved one.
  AbsorbMove();
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  Refresh();
}

void RectTransform::Stretch() {
  SetLayout(glm::vec2(0.0f), glm::vec2(1.0f), pivot_, glm::vec2(0.0f), glm::vec2(0.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int a = static_cast<int>(axis);
  glm::vec2 delta = sizeDelta_;
  float parentSize = ParentRect().size()[a];
  // Solves Place's size for sizeDelta: a parent 300 long with anchors 0.25 and 0.75 spans 150, so
  // a size of 200 needs a delta of 50.
  delta[a] = size - parentSize * (anchorMax_[a] - anchorMin_[a]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int a = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
  bool far = edge == Edge::Right || edge == Edge::Top;
  glm::vec2 anchorMin = anchorMin_;
  glm::vec2 anchorMax = anchorMax_;
  anchorMin[a] = anchorMax[a] = far ? 1.0f : 0.0f;
  glm::vec2 delta = sizeDelta_;
  delta[a] = size;
  glm::vec2 position = anchoredPosition();
  // The pivot lies inside the element, so its share of the size is added to the inset. With inset
  // 10, size 50 and pivot 0.5 this gives 35 from a near edge and -35 from a far one.
  position[a] = far ? -inset - size * (1.0f - pivot_[a]) : inset + size * pivot_[a];
  SetLayout(anchorMin, anchorMax, pivot_, position, delta);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect& r = rect();
  return {glm::vec3(r.xMin(), r.yMin(), 0.0f), glm::vec3(r.xMin(), r.yMax(), 0.0f),
          glm::vec3(r.xMax(), r.yMax(), 0.0f), glm::vec3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  glm::mat4 toWorld = localToWorldMatrix();
  std::array<glm::vec3, 4> corners = GetLocalCorners();
  for (glm::vec3& corner : corners) {
    corner = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
  }
  return corners;
}

}  // namespace engine::ui

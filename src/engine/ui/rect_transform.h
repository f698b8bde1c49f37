#pragma once
// The placement of a UI element inside its parent's rectangle.
//
// Anchors (anchorMin, anchorMax) are fractions of the parent's rectangle; each edge of the
// element is its anchor's point in the parent plus an offset:
//   left  = parent.xMin + anchorMin.x × parent.width  + offsetMin.x   (bottom likewise, y)
//   right = parent.xMin + anchorMax.x × parent.width  + offsetMax.x   (top likewise, y)
// anchoredPosition and sizeDelta are the same two offsets seen from the pivot:
//   sizeDelta = offsetMax − offsetMin, anchoredPosition = offsetMin + sizeDelta × pivot.
// With both anchors at one point, sizeDelta is the size; with stretched anchors it is how
// much bigger than the anchored span the element is. rect is expressed in the element's own
// space, relative to its pivot; Place() below is the one formula everything comes from.
//
// The anchored position is the truth: when the parent's rectangle changes, children keep
// their anchored positions and sizes (their local positions follow at once). Moving the
// element through the plain Transform (a world-space tween, SetPosition, SetParent keeping
// the world pose) is taken back into the anchored position the next time it is read.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_cache.h"
#include "engine/ui/ui_parts.h"

namespace engine::ui {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Bottom, Top };

  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  // Where the element sits and how big it is, for a parent rectangle.
  struct Placement {
    Rect rect;                  // in the element's space, relative to its pivot
    glm::vec2 pivotPosition{};  // in the parent's space
    glm::vec2 reference{};      // the anchor point anchoredPosition is measured from
  };
  static Placement Place(const Rect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax,
                         glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 sizeDelta);

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 anchoredPosition() const;
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
  glm::vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (1.0f - pivot_); }
  const Rect& rect() const;

  // Anchors and the pivot change without moving the anchored position or the size delta.
  void SetAnchorMin(glm::vec2 value);
  void SetAnchorMax(glm::vec2 value);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 value);
  void SetAnchoredPosition(glm::vec2 value);
  void SetSizeDelta(glm::vec2 value);
  void SetOffsetMin(glm::vec2 value);
  void SetOffsetMax(glm::vec2 value);
  // Everything at once, placing the element (and its children) a single time.
  void SetLayout(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                 glm::vec2 anchoredPosition, glm::vec2 sizeDelta);
  // Fills the parent exactly: anchors 0 to 1, offsets 0.
  void Stretch();

  // Makes the rectangle `size` long on one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the element to one edge of its parent, `inset` in from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetLocalCorners() const;
  std::array<glm::vec3, 4> GetWorldCorners() const;

  void OnTransformParentChanged() override;
  // Showing or hiding an element changes its parent group's layout.
  void OnEnable() override;
  void OnDisable() override;

  // The UI components on this object, by role.
  const UiParts& parts() const;
  // The children in order, each with its RectTransform (null for a plain Transform).
  struct Child {
    GameObject* object;
    RectTransform* rect;
    const Transform* transform;  // what `rect` was found on, to notice a replaced Transform
    int transformId;
  };
  const std::vector<Child>& children() const;
  // The parent's RectTransform, or null when the parent has a plain Transform or none.
  RectTransform* parentRect() const;

  // A new active UI object under `parent` (or at the root of the active scene).
  static RectTransform* Create(std::string name, Transform* parent = nullptr);
  // The RectTransform of an object, or null when it has a plain Transform.
  static RectTransform* Of(const GameObject* object);
  static RectTransform* Of(const Transform* transform);

 private:
  // Takes a move made through the plain Transform into the anchored position.
  void AbsorbMove();
  // Places the element in its parent; children follow when the rectangle changed.
  void Refresh();
  Rect ParentRect() const;
  void NotifyRectChanged();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f};
  // The last placement: valid_ once placed; written_ is the local position it wrote, so a
  // different local position means something moved the element through the Transform.
  Rect rect_;
  glm::vec2 reference_{0.0f};
  glm::vec2 written_{0.0f};
  bool valid_ = false;
  // Lookups kept between frames, each checked against the hierarchy before use.
  mutable UiParts parts_;
  mutable std::vector<Child> children_;
  mutable RectCache parentCache_;
};

}  // namespace engine::ui

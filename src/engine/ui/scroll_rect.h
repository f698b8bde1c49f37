#pragma once
// A scroll view: the content rectangle moves inside the viewport (clip it with a
// RectMask2D on the viewport) when dragged, with the wheel, or from code.
//  - Movement: Unrestricted; Elastic (the content can be pulled past its ends and springs
//    back in about `elasticity` seconds, the pull growing stiffer the further it goes);
//    Clamped (it stops at its ends).
//  - Inertia: released while moving, the content keeps going and slows by
//    decelerationRate per second (0.135: down to 13.5% of its speed each second).
//  - Content smaller than the viewport does not scroll; it rests where its pivot says.
//  - normalizedPosition: 0 at the left/bottom end, 1 at the right/top end; setting it
//    moves the content there and stops its motion.
// onValueChanged reports normalizedPosition whenever the content, the viewport or the
// content's size changed, once per frame, after LateUpdate.
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's rectangle when not set
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 40.0f;  // canvas units per wheel notch
  Signal<glm::vec2> onValueChanged;

  glm::vec2 velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }
  bool dragging() const { return dragging_; }

  glm::vec2 normalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);
  float horizontalNormalizedPosition() { return NormalizedPosition(0); }
  float verticalNormalizedPosition() { return NormalizedPosition(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(ReferenceVisitor& visit) override;

 private:
  struct Bounds {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
  };

  // Content and viewport in the viewport's space, the content padded to at least the
  // viewport's size (around its pivot) so a short list does not scroll.
  void UpdateBounds();
  // How far the content, moved by `delta`, would have to move back inside its limits.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentAnchoredPosition(glm::vec2 position);
  float NormalizedPosition(int axis);
  void SetNormalizedPosition(float value, int axis);
  bool LocalCursor(const PointerEventData& eventData, glm::vec2& local) const;
  void UpdatePrevData();

  glm::vec2 velocity_{0.0f};
  bool dragging_ = false;
  bool scrolling_ = false;
  glm::vec2 pointerStartLocalCursor_{0.0f};
  glm::vec2 contentStartPosition_{0.0f};
  Bounds viewBounds_;
  Bounds contentBounds_;
  Bounds prevViewBounds_;
  Bounds prevContentBounds_;
  glm::vec2 prevPosition_{0.0f};
  Ref<RectTransform> prevContent_;  // a newly set content is a start, not a change
};

}  // namespace engine::ui

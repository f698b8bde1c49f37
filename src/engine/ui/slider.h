#pragma once
// A value between minValue and maxValue picked by pressing or dragging along a track.
// The fill rectangle grows from the start of the track to the value (or, when it carries
// a Filled image, that image's fillAmount follows the value) and the handle sits at it.
// Changing the value invokes onValueChanged.
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Signal<float> onValueChanged;

  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override { UpdateVisuals(); }
  void VisitReferences(ReferenceVisitor& visit) override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  int axis() const;
  bool reversed() const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  // The rectangle the pointer is measured along: the handle's parent, else the fill's.
  RectTransform* Track() const;

  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  glm::vec2 grabOffset_{0.0f};  // where on the handle the press landed
};

}  // namespace engine::ui

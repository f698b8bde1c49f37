#pragma once
// Shows a short animated marker wherever the screen is touched (or a key goes down, at the
// pointer). Markers are pooled: ten are made at start and one more whenever all are busy.
//
// Set in the scene: `tapObj` (the marker template, under a screen-space canvas or beside
// it), `canvasTransform` (the interface layer that holds the markers; its world space is
// screen pixels).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/transform.h"
#include "park/sim/screen_tap/screen_tap_object.h"

namespace Features::ScreenTap {

class ScreenTap : public engine::Component {
 public:
  static constexpr int kInitialMarkers = 10;
  static constexpr float kMarkerSeconds = 0.4f;

  ScreenTap() = default;
  ScreenTap(const ScreenTap&) = default;

  engine::Ref<ScreenTapObject> tapObj;
  engine::Ref<engine::Transform> canvasTransform;
  std::vector<engine::Ref<ScreenTapObject>> objects;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(tapObj, canvasTransform); }
  void Start() override;
  void Update() override;

 private:
  ScreenTapObject* NewMarker(const ScreenTapObject& original);
  ScreenTapObject* IdleMarker();
  engine::Routine HideLater(engine::Ref<ScreenTapObject> marker);
};

}  // namespace Features::ScreenTap

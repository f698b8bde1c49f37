#pragma once
// Frames a group of 3D objects inside a UI rectangle. The camera draws the whole screen
// behind the canvases; this aims it so that the ray through the middle of `frame` runs
// along `viewDirection` onto `target`, and widens or narrows the field of view so a sphere
// of `radius` around the target fills the frame. Recomputed every frame, so the framing
// holds when the window is resized or the frame moves.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/rect_transform.h"

namespace scenes::gallery {

class PanelCamera : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> frame;
  glm::vec3 target{0.0f};
  float radius = 4.0f;
  glm::vec3 viewDirection{0.0f, -0.4f, 1.0f};
  float distance = 14.0f;
  float fill = 0.92f;  // share of the frame the sphere spans

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(frame); }
  void LateUpdate() override;
};

}  // namespace scenes::gallery

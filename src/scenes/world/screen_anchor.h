#pragma once
// Keeps a UI element of a screen canvas over a point of the 3D park: over the first of its
// `targets` that is shown, raised by `offset`, as the main camera sees it. With no target
// shown (or the point behind the camera) the element's CanvasGroup fades it out.
//
// The slide exit indicators use it: indicator k follows slide k of whichever pack is shown.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/transform.h"

namespace scenes {

class ScreenAnchor : public engine::Component {
 public:
  ScreenAnchor() = default;
  ScreenAnchor(const ScreenAnchor&) = default;

  std::vector<engine::Ref<engine::Transform>> targets;
  glm::vec3 offset{0.0f};

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(targets); }
  void LateUpdate() override;

 private:
  void SetShown(bool shown);
};

}  // namespace scenes

#pragma once
// One slide of a slide pack: the three paths of its ride and the appearance effect that plays
// once the new-slide panel has closed.
//
// Set in the scene: `customerEntrancePath` (the walk up the tower, at least 2 points),
// `customerSlidePath` (the slide, at least 1 point), `customerSwimPath` (the swim to the
// pool's edge, at least 1 point, the last on or next to the navigation mesh), each point an
// object whose position and rotation the rider takes; `customerExit` (on the navigation
// mesh); `effectparticlesParent` (holds the appearance ParticleSystems, may be empty).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "park/sim/scene_point.h"

class Customer;

namespace TORVIK {

class Slide : public engine::Component {
 public:
  Slide() = default;
  Slide(const Slide&) = default;

  ScenePath customerEntrancePath;
  ScenePath customerSlidePath;
  ScenePath customerSwimPath;
  ScenePoint customerExit;
  engine::Ref<engine::GameObject> effectparticlesParent;
  bool showEffect = false;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(customerEntrancePath, customerSlidePath, customerSwimPath, customerExit,
          effectparticlesParent);
  }
  void OnEnable() override;

  void SendCustomerDownTheSlide(Customer* customer, float slideSpeed);
  // The effect waits for the new-slide panel to close.
  void PlayParticleEffect();
  void PanelClosed();
};

}  // namespace TORVIK

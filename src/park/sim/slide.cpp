/*
 * Hands riders the slide's paths and delays the appearance effect until the panel-close event.
 * PlayParticleEffect only raises `showEffect`; PanelClosed acts on it and lowers it.
 */
#include "park/sim/slide.h"

#include "engine/particles/particle_system.h"
#include "park/core/event_manager.h"
#include "park/sim/customer.h"

namespace TORVIK {

void Slide::OnEnable() {
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::NEW_SLIDE_CLOSE, [this] { PanelClosed(); }));
}

void Slide::SendCustomerDownTheSlide(Customer* customer, float slideSpeed) {
  // With no exit point set, the slide's own position serves as the exit.
  glm::vec3 exit = customerExit ? customerExit->position() : transform()->position();
  customer->Slide(customerEntrancePath, customerSlidePath, customerSwimPath, exit, slideSpeed);
}

void Slide::PlayParticleEffect() {
  showEffect = true;
}

void Slide::PanelClosed() {
  if (!showEffect) {
    return;
  }
  if (effectparticlesParent) {
    for (auto* particles :
         effectparticlesParent->GetComponentsInChildren<engine::particles::ParticleSystem>(true)) {
      particles->Play();
    }
  }
  // Lowered even without a particle parent, so a later panel close does not replay the effect.
  showEffect = false;
}

}  // namespace TORVIK

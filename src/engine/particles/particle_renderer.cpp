#include "engine/particles/particle_renderer.h"

#include <algorithm>

#include "engine/particles/particle_system.h"

namespace engine::particles {

ParticleRenderer& ParticleRenderer::Current() {
  return Loop::Current().Service<ParticleRenderer>();
}

void ParticleRenderer::Register(ParticleSystem* system) {
  systems_.push_back(system);
}

void ParticleRenderer::Unregister(ParticleSystem* system) {
  std::erase(systems_, system);
}

void ParticleRenderer::Draw(render::Scene3D& scene) const {
  for (const ParticleSystem* system : systems_) {
    system->Draw(scene);
  }
}

}  // namespace engine::particles

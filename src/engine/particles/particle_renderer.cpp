#include "engine/particles/particle_renderer.h"

#include "engine/particles/particle_system.h"
#include "engine/render/components/render_pass.h"

namespace engine::particles {

// The pass is made first when needed, so it is the older service and outlives this one.
ParticleRenderer::ParticleRenderer(Loop& loop) : pass_(loop.Service<render::RenderPass>()) {
  pass_.AddSource(this);
}

ParticleRenderer::~ParticleRenderer() {
  pass_.RemoveSource(this);
}

ParticleRenderer& ParticleRenderer::Current() {
  return Loop::Current().Service<ParticleRenderer>();
}

void ParticleRenderer::Register(ParticleSystem* system) {
  systems_.Add(system);
}

void ParticleRenderer::Unregister(ParticleSystem* system) {
  systems_.Remove(system);
}

void ParticleRenderer::Draw(render::Scene3D& scene) const {
  for (const ParticleSystem* system : systems_.members()) {
    system->Draw(scene);
  }
}

void ParticleRenderer::DrawSceneLayer(render::Scene3D& scene, int layer) {
  if (layer == kLayer) {
    Draw(scene);
  }
}

}  // namespace engine::particles

#pragma once
// Knows every active particle system of a loop, so the park's renderer can draw them all in
// one call while it builds the frame's 3D scene. One instance per Loop (Loop::Service);
// systems register themselves while they are active and enabled.
//
//   ParticleRenderer::Current().Draw(scene3d);  // before scene3d.Flush(camera, list)
#include <vector>

#include "engine/core/loop.h"

namespace engine::render {
class Scene3D;
}

namespace engine::particles {

class ParticleSystem;

class ParticleRenderer {
 public:
  explicit ParticleRenderer(Loop&) {}
  static ParticleRenderer& Current();

  void Register(ParticleSystem* system);
  void Unregister(ParticleSystem* system);
  size_t systemCount() const { return systems_.size(); }

  // Submits the particles of every active system as billboards.
  void Draw(render::Scene3D& scene) const;

 private:
  std::vector<ParticleSystem*> systems_;
};

}  // namespace engine::particles
